#pragma once
// WelcomeBack: when the game starts again after a while away (the tutorial finished), a pop-up pays what the island
// earned meanwhile: a share of its measured income (coins per second of play, taken from the rises of its
// spendable balance) for the time away, at most kCapSeconds and at most a share of what is left to open on the
// island (WelcomeBackPay). "Collect" credits both balances; "x2" first plays a rewarded video (its button waits
// until one is ready).
//
// The offer stands until it is paid: the last-seen time stays where it was while the pop-up is open and moves in
// the payment's own transaction, so quitting or being killed meanwhile offers the break again at the next start.
// One offer pays once, whatever is tapped after the first tap.
//
// Safe against the device clock: the stored last-seen time only ever moves forward (it is the latest time ever
// seen), and only time after it is paid. A clock set back pays nothing, and nothing again until real time passes
// the latest time seen; a clock set forward pays at most the cap, once.
#include <cstdint>
#include <functional>
#include <string>

#include "analytics/AdTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace GGame {

class GamePlay;

class WelcomeBack final : public eng::Behaviour {
public:
  explicit WelcomeBack(GamePlay& game) : game(game) {}

  GamePlay& game;                                                 ///< the controller, handed in by the builder
  static constexpr const char* kLastSeenKey = "WelcomeLastSeen";  ///< Unix seconds as decimal text (64-bit)
  static constexpr int64_t kCapSeconds = 3 * 3600;
  static constexpr int64_t kMinAwaySeconds = 5 * 60;     ///< shorter breaks are not a "while away"
  static constexpr const char* kEvent = "welcome_back";  ///< trace event when the pop-up shows (coins, away)
  static constexpr const char* kCollectButton = "collect";
  static constexpr const char* kDoubleButton = "double";
  static constexpr AdPlacement kPlacement = AdPlacement::Coin;
  static constexpr int kVideoMultiplier = 2;

  /// Unix seconds now; tests replace it.
  static inline std::function<int64_t()> now;

  /// The stored income of island index i ("IncomeRate1", "IncomeRate2", ...: one per island of the content).
  static std::string IncomeKey(int islandIndex);
  /// Seconds of absence to pay: 0 on a first start (no last-seen time), for short breaks and for a clock set
  /// back; the cap for longer ones.
  static int64_t PaidSeconds(int64_t lastSeen, int64_t nowSeconds);
  static int64_t StoredLastSeen();

  eng::Ref<eng::GameObject> Popup;  ///< the pop-up, hidden until there is something to pay
  eng::Ref<eng::ui::Text> CoinsText;

  /// What the pop-up offers (0 while it is closed or once it is paid).
  int Offer() const { return offer_; }
  void OnClickCollect();
  void OnClickDouble();

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

private:
  void MaybeOffer();
  void Pay(int multiplier);
  void Measure(float seconds);
  void WriteLastSeen();

  bool checked_ = false;
  int offer_ = 0;
  bool videoAsked_ = false;  // "x2" was tapped: the offer waits for the video's outcome only
  int island_ = -1;
  int lastBalance_ = 0;
  double earned_ = 0, played_ = 0;
  float sinceWrite_ = 0;
};

}  // namespace GGame
