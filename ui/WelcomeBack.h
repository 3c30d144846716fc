#pragma once
// WelcomeBack: when the game starts again after a while away (the tutorial finished), a pop-up pays what the island
// earned meanwhile: its measured income (coins per second of play, taken from the rises of its spendable balance)
// times the time away, at most kCapSeconds. "Collect" credits both balances; "x2" first plays a rewarded video.
//
// Safe against the device clock: the stored last-seen time only ever moves forward (it is the latest time ever
// seen), and only time after it is paid. A clock set back pays nothing, and nothing again until real time passes
// the latest time seen; a clock set forward pays at most the cap, once.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace GGame {

class WelcomeBack final : public eng::Behaviour {
public:
  static constexpr const char* kLastSeenKey = "WelcomeLastSeen";  ///< Unix seconds as decimal text (64-bit)
  static constexpr const char* kIncomeKeys[] = {"IncomeRate1", "IncomeRate2", "IncomeRate3"};
  static constexpr int64_t kCapSeconds = 3 * 3600;
  static constexpr int64_t kMinAwaySeconds = 5 * 60;     ///< shorter breaks are not a "while away"
  static constexpr const char* kEvent = "welcome_back";  ///< trace event when the pop-up shows (coins, away)
  static constexpr const char* kCollectButton = "collect";
  static constexpr const char* kDoubleButton = "double";

  /// Unix seconds now; tests replace it.
  static inline std::function<int64_t()> now;

  /// Seconds of absence to pay: 0 on a first start (no last-seen time), for short breaks and for a clock set
  /// back; the cap for longer ones.
  static int64_t PaidSeconds(int64_t lastSeen, int64_t nowSeconds);
  /// Coins for `seconds` away at `incomePerSecond`, rounded down; never negative.
  static int Earnings(double incomePerSecond, int64_t seconds);
  static int64_t StoredLastSeen();

  eng::Ref<eng::GameObject> Popup;  ///< the pop-up, hidden until there is something to pay
  eng::Ref<eng::ui::Text> CoinsText;

  /// What the pop-up offers (0 while it is closed).
  int Offer() const { return offer_; }
  void OnClickCollect();
  void OnClickDouble();

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

private:
  void MaybeOffer();
  void Pay(int coins);
  void Measure(float seconds);
  void WriteLastSeen();

  bool checked_ = false;
  int offer_ = 0;
  int island_ = -1;
  int lastBalance_ = 0;
  double earned_ = 0, played_ = 0;
  float sinceWrite_ = 0;
};

}  // namespace GGame
