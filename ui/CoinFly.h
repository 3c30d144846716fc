#pragma once
// CoinFly: the reward burst of the result and reward pop-ups. The coin images (children of the animator's object)
// fly one after another to a coin counter's icon; each arrival adds its share of the payout to "Coins" (the
// level game's balance, not island cash), so a pop-up closed mid-flight keeps what already arrived. The shares
// add up to the payout when it is positive; the last coin carries the remainder.
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Animator;
namespace ui {
class Image;
}
}  // namespace eng

namespace GGame {

class CoinFly : public eng::Behaviour, public eng::AnimationEventReceiver {
public:
  static constexpr const char* kFlyState = "CoinFly";
  static constexpr const char* kAnimEndEvent = "OnCoinFlyAnimEnd";
  static constexpr const char* kEndCall = "OnCoinFlyEnd";
  static constexpr const char* kSound = "CashCounter";
  static constexpr float kFlightSeconds = 0.3f;
  static constexpr float kLaunchGap = 0.05f;
  static constexpr float kFadeDelay = 0.2f;
  static constexpr float kFadeSeconds = 0.1f;
  static constexpr float kEndDelay = 0.1f;

  bool CreateCoinUi = false;
  eng::Ref<eng::Animator> FlyCoinsAnim;  ///< its object's children are the coin images
  eng::Ref<eng::GameObject> CoinUi;      ///< the counter the coins fly to
  eng::Event<> onCoinFlyEnd;
  int m_num = 0;
  std::vector<eng::Ref<eng::ui::Image>> m_coins;
  std::vector<int> m_coinGets;

  /// The shares of a payout n over `coins` coin images, in launch order (fewer than `coins` when n runs out).
  static std::vector<int> Shares(int n, int coins);

  void FlyCoin(int coinNum);
  eng::Routine FlyCoinsCo(int coinNum);
  void OnCoinFlyAnimEnd();
  void OnOneCoinFlyEnd();
  void OnCoinFlyEnd();
  void Dismiss();
  void Reset();
  void SetCoinVisible(bool b);
  bool HandleAnimationEvent(std::string_view handler) override;

  void Awake() override;

private:
  std::vector<eng::ui::Image*> CoinImages() const;
  void Credit(int share);
};

}  // namespace GGame
