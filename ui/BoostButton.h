#pragma once
// BoostButton: the HUD's "x2 income" offer (IncomeBoost). Once the tutorial is over and no boost runs, the video
// button (a VideoButton, live only once a video is ready) offers one; a watched video starts the boost, a video
// closed early gives nothing. While the boost runs the button is hidden and its countdown shows in its place.
#include "analytics/AdTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace GGame {

class BoostButton final : public eng::Behaviour {
public:
  static constexpr const char* kButton = "boost";
  static constexpr const char* kEvent = "boost";  ///< trace event when a watched video starts a boost
  static constexpr AdPlacement kPlacement = AdPlacement::Coin;

  eng::Ref<eng::GameObject> Offer;      ///< the video button
  eng::Ref<eng::GameObject> Countdown;  ///< shown while a boost runs
  eng::Ref<eng::ui::Text> CountdownText;

  void Awake() override;
  void Update() override;
  void OnClick();

private:
  bool asked_ = false;  // a video is playing for this offer
};

}  // namespace GGame
