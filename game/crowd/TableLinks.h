#pragma once
// TableLinks: what the money tables and the VIPs paying onto them ask of the game above the crowd: the HUD's
// coin icon, what follows the tutorial's end and the season's bonus.
#include <glm/glm.hpp>

namespace GGame {

struct TableLinks {
  /// The HUD coin icon pulses (and "CashGet" plays) while bundles fly to the avatar; false when the last lands.
  virtual void PulseCoinIcon(bool collecting) = 0;
  /// A coin flies on the HUD from where `world` shows on screen to the counter (a bundle picked up there).
  virtual void CoinToCounter(glm::vec3 world) = 0;
  /// Collecting from the first table ended the tutorial: the ads start their pacing and the first island unlocks.
  virtual void TutorialFinished() = 0;
  /// A bundle of `value` as the season being played pays it (its income bonus added).
  virtual int WithSeasonBonus(int value) = 0;

protected:
  ~TableLinks() = default;
};

}  // namespace GGame
