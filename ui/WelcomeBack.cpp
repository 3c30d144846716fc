#include "ui/WelcomeBack.h"

#include <algorithm>
#include <chrono>
#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GamePlay.h"
#include "game/core/WelcomeBackPay.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/AdFlow.h"
#include "ui/ButtonBinding.h"

namespace GGame {
namespace {

constexpr float kWriteSeconds = 10.0f;      // between two writes of the last-seen time and the income
constexpr double kMinPlayedSeconds = 60.0;  // of play before a session's income replaces the stored one

int64_t SystemNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int64_t Now() { return WelcomeBack::now ? WelcomeBack::now() : SystemNow(); }

int CurrentIsland() {
  const User& user = Game::User();
  return std::clamp(user.LevelNum(), 1, user.IslandCount()) - 1;
}

}  // namespace

std::string WelcomeBack::IncomeKey(int islandIndex) { return "IncomeRate" + std::to_string(islandIndex + 1); }

int64_t WelcomeBack::PaidSeconds(int64_t lastSeen, int64_t nowSeconds) {
  if (lastSeen <= 0) return 0;  // a first start: nothing was earned yet
  const int64_t away = nowSeconds - lastSeen;
  if (away < kMinAwaySeconds) return 0;  // a short break, or a clock set back
  // An absence of 299 seconds pays nothing, 300 pays 300, and 20000 is cut to 10800.
  return std::min(away, kCapSeconds);
}

int64_t WelcomeBack::StoredLastSeen() {
  const std::string text = eng::Prefs().GetString(kLastSeenKey, "");
  try {
    // std::stoll throws for text that is no number and for one too large; the handler covers both.
    return text.empty() ? 0 : std::stoll(text);
  } catch (const std::exception&) {
    spdlog::warn("welcome back: stored last-seen time '{}' is not a number; counted as a first start", text);
    return 0;
  }
}

void WelcomeBack::Awake() {
  BindButton(gameObject(), kCollectButton, *this, &WelcomeBack::OnClickCollect);
  BindButton(gameObject(), kDoubleButton, *this, &WelcomeBack::OnClickDouble);
  if (Popup) Popup->SetActive(false);
}

void WelcomeBack::Update() {
  if (!game.IsStageReady) return;
  if (!checked_) {
    checked_ = true;
    MaybeOffer();
    WriteLastSeen();
  }
  Measure(static_cast<float>(eng::Time::unscaledDeltaTime()));
}

void WelcomeBack::MaybeOffer() {
  if (!Game::User().FinishGuide.Value()) return;
  const int island = CurrentIsland();
  const int64_t away = PaidSeconds(StoredLastSeen(), Now());
  const int coins = WelcomeBackPay(WelcomeBackRulesInUse(), eng::Prefs().GetFloat(IncomeKey(island), 0.0f), away,
                                   LeftToOpen(island + 1), eng::Prefs().GetFloat(WorkerIncomeKey(island + 1), 0.0f));
  if (coins <= 0 || !Popup) return;
  offer_ = coins;
  if (CoinsText) CoinsText->text = std::to_string(coins);
  Popup->SetActive(true);
  eng::Trace::Event(kEvent, {{"coins", coins}, {"away", away}, {"island", island + 1}});
}

void WelcomeBack::Pay(int multiplier) {
  if (offer_ <= 0) return;  // paid already
  const int coins = offer_ > INT32_MAX / multiplier ? INT32_MAX : offer_ * multiplier;
  offer_ = 0;
  videoAsked_ = false;
  if (Popup) Popup->SetActive(false);
  User& user = Game::User();
  IntAttrValue* spendable = user.IslandCoins(CurrentIsland());
  IntAttrValue* banked = user.BankedCoins(CurrentIsland());
  eng::PreferenceTransaction together(eng::Prefs());  // the pay and the end of the break it pays for
  WriteLastSeen();
  if (!spendable || !banked) return;
  spendable->Add(coins);
  banked->Add(coins);
  lastBalance_ = spendable->Value();  // the gift is not income
}

void WelcomeBack::OnClickCollect() {
  if (!videoAsked_) Pay(1);
}

void WelcomeBack::OnClickDouble() {
  if (offer_ <= 0 || videoAsked_) return;
  videoAsked_ = true;
  AdFlow::Rewarded(kPlacement, [self = eng::Ref<WelcomeBack>(this)](bool earned) {
    if (self) self->Pay(earned ? kVideoMultiplier : 1);
  });
}

void WelcomeBack::Measure(float seconds) {
  if (game.gameState != GameState::Gaming || offer_ > 0) return;
  const int island = CurrentIsland();
  const IntAttrValue* balance = Game::User().IslandCoins(island);
  if (!balance) return;
  if (island != island_) {  // a new island earns at its own pace
    island_ = island;
    earned_ = played_ = 0;
    lastBalance_ = balance->Value();
  }
  earned_ += std::max(0, balance->Value() - lastBalance_);  // spending is not a loss of income
  lastBalance_ = balance->Value();
  played_ += seconds;
  sinceWrite_ += seconds;
  if (sinceWrite_ < kWriteSeconds) return;
  sinceWrite_ = 0;
  WriteLastSeen();
  if (played_ >= kMinPlayedSeconds && Game::User().FinishGuide.Value())
    eng::Prefs().SetFloat(IncomeKey(island), static_cast<float>(earned_ / played_));
}

void WelcomeBack::WriteLastSeen() {
  // Nothing is paid before the tutorial ends (and its starts wipe the store), so nothing is kept before either;
  // an offer not yet paid keeps the break it pays for.
  if (!Game::User().FinishGuide.Value() || offer_ > 0) return;
  // Only forward: a clock set back never makes old time payable again.
  const int64_t latest = std::max(StoredLastSeen(), Now());
  eng::Prefs().SetString(kLastSeenKey, std::to_string(latest));
}

void WelcomeBack::OnApplicationPause(bool paused) {
  // Before the first check a write would overwrite the absence that is still to be paid; OnDestroy
  // keeps the same rule.
  if (paused && checked_) WriteLastSeen();
}

void WelcomeBack::OnDestroy() {
  if (checked_) WriteLastSeen();
}

}  // namespace GGame
