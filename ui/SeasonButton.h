#pragma once
// SeasonButton: the offer of a new season (Season). Its button shows only while every island is open, and only a
// press starts the season; the game never starts one on its own. The all-islands banner carries one and the HUD
// another, for a player who lets the banner go by.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/core/Season.h"

namespace GGame {

class SeasonButton final : public eng::Behaviour {
public:
  static constexpr const char* kHudButton = "season";           ///< on the HUD, under the islands button
  static constexpr const char* kBannerButton = "seasonBanner";  ///< on the all-islands banner

  /// button: the name of the button's object, which is hidden while an opening is left.
  SeasonButton(Season& season, eng::GameObject& offer, std::string button)
      : Offer(&offer), season_(season), button_(std::move(button)) {}

  const eng::Ref<eng::GameObject> Offer;

  void Awake() override;
  void Update() override;
  void OnClick();

private:
  Season& season_;
  const std::string button_;
};

}  // namespace GGame
