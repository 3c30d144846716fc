#pragma once
#include "ui/UISingletonScreen.h"

namespace GGame {

/// The tutorial screen slot on the HUD; its hooks have nothing to do in the island game.
class GuideScreen : public UISingletonScreen<GuideScreen> {
public:
  void OnStartGame() {}
  void OnGameFinish() {}
};

}  // namespace GGame
