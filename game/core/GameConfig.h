#pragma once
// GameConfig: the shake settings asset, published by the controller as GameConfig::Instance.

namespace GGame {

struct GameConfig {
  float ShakeDura = 0.2f;
  float ShakeStrength = 3.0f;
  int ShakeVibrato = 10;
  float ShakeForce = 3.0f;

  /// The published asset, or null before the controller set one.
  static inline GameConfig* Instance = nullptr;
};

}  // namespace GGame
