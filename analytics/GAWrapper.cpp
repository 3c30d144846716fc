/*
 * Turns game happenings into analytics calls through three funnels: Design sends one colon-joined
 * id, Progress a status with up to three parts and an optional score, Resource an amount of some
 * currency. Awake comes first, because it initializes the SDK and reports the player's group. The
 * remote getters ask the SDK on each call and cache nothing, so an answer can change during a
 * session once the service's values are ready. The timer methods and the pause handler share
 * currentRewardedVideoPlacement, which names the rewarded ad being timed.
 */
#include "analytics/GAWrapper.h"

#include <charconv>
#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/Services.h"

namespace GGame {
namespace {

using platform::ProgressionStatus;
using platform::ResourceFlow;
using std::to_string;

platform::AnalyticsSdk& Sdk() { return platform::Platform().analytics(); }

// Unused parts stay empty. An absent score is nullopt, not 0, so 0 can still be sent as a real
// score.
void Progress(ProgressionStatus status, const std::string& p1, const std::string& p2 = {}, const std::string& p3 = {},
              std::optional<int> score = std::nullopt) {
  Sdk().ProgressionEvent(status, p1, p2, p3, score);
}

// In the calls below, a Sink names what was paid with (gold or a video ad) and a Source names what
// was gained (a life, a key, a skip).
void Resource(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
              const std::string& itemId) {
  Sdk().ResourceEvent(flow, currency, amount, itemType, itemId);
}

std::string Choice(bool b, const char* yes, const char* no) { return b ? yes : no; }

}  // namespace

GAWrapper::~GAWrapper() {
  if (s_instance == this) s_instance = nullptr;
}

void GAWrapper::Awake() {
  // A second copy leaves before it touches the SDK, so it neither initializes it again nor adds
  // another subscription.
  if (s_instance && s_instance != this) {
    eng::Destroy(gameObject());
    return;
  }
  eng::DontDestroyOnLoad(gameObject());
  s_instance = this;
  const auto& settings = platform::Platform().settings;
  Sdk().Initialize(settings.analyticsGameKey, settings.analyticsSecretKey);
  // The handler is a static function, so the subscription does not depend on this object staying
  // alive.
  Sdk().onRemoteConfigsUpdated.Add(&GAWrapper::onCommandCenterUpdate);
  // Also called directly, to log whether the values are ready at start-up without waiting for an
  // update.
  onCommandCenterUpdate();
  InitABTest();
  // Set last: whoever sees true finds the SDK initialized and the A/B group bound.
  Inited = true;
}

void GAWrapper::InitABTest() {
  // Must come before Value(), which answers 0 for an unbound group and would report every player
  // as "level-a".
  ABTest.Init("ABTest");
  Sdk().SetCustomDimension01(ABTest.Value() != 0 ? "level-b" : "level-a");
}

void GAWrapper::onCommandCenterUpdate() {
  spdlog::info("onCommandCenterUpdate");
  // Only logs. There is no cached value to renew, since the getters query the SDK themselves.
  if (!Sdk().IsRemoteConfigsReady()) spdlog::info("IsCommandCenterReady false");
}

void GAWrapper::OnApplicationPause(bool paused) {
  // An empty name means no rewarded ad is being timed. Otherwise the timer stops while the
  // application is paused, so that time is left out of the result.
  if (currentRewardedVideoPlacement.empty()) return;
  if (paused) Sdk().PauseTimer(currentRewardedVideoPlacement);
  else Sdk().ResumeTimer(currentRewardedVideoPlacement);
}

// --- remote values

int GAWrapper::GetRemoteInt(const std::string& key, int defaultValue) {
  if (!Sdk().IsRemoteConfigsReady()) return defaultValue;
  // The default travels as text, so when the SDK hands it back for an absent key it parses to the
  // same number.
  const std::string text = Sdk().GetRemoteConfigsValueAsString(key, to_string(defaultValue));
  int value = 0;
  // The whole text must be one int: "90" gives 90, but "90s" stops before the s, " 90" fails on
  // the space and "99999999999" overflows, and all three give the default.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size() ? value : defaultValue;
}

std::string GAWrapper::GetRemoteString(const std::string& key, const std::string& defaultValue) {
  // Unlike the integer getter, this accepts whatever text the service holds, without checking it.
  return Sdk().IsRemoteConfigsReady() ? Sdk().GetRemoteConfigsValueAsString(key, defaultValue) : defaultValue;
}

// Defaults to on: before the values are ready, or when the text is not a number, ads are shown.
// Any number but 0 keeps them on.
bool GAWrapper::ShowAd() { return GetRemoteInt("show_ad", 1) != 0; }
int GAWrapper::InterstitialRuler() { return GetRemoteInt("in_ruler", 0); }
int GAWrapper::InterstitialStartLevel() { return GetRemoteInt("in_startlv", 160); }
int GAWrapper::InterstitialInterval() { return GetRemoteInt("in_interval", 90); }
int GAWrapper::InterstitialLevel() { return GetRemoteInt("in_played", 1); }
// Needs exactly 1, so a value of 2 leaves the backdrop off, though the same value in "show_ad"
// would mean on.
bool GAWrapper::IsShowUIBanner() { return GetRemoteInt("banner", 0) == 1; }
int GAWrapper::InterstitialOrderRuler() { return GetRemoteInt("in_order", 0); }
int GAWrapper::revive_ruler() { return GetRemoteInt("revive_ruler", 0); }

// --- ad utilities

platform::AnalyticsAdType GAWrapper::GetGAADType(AdType type) {
  switch (type) {
    case AdType::Banner: return platform::AnalyticsAdType::Banner;
    case AdType::Interstitial: return platform::AnalyticsAdType::Interstitial;
    case AdType::RewardedVideo: return platform::AnalyticsAdType::RewardedVideo;
    // BigBanner and RewardedInterstitial have no case of their own and are reported as Undefined.
    default: return platform::AnalyticsAdType::Undefined;
  }
}

// These spellings differ from AdvertiserName ("admob" here, "AdMob" there), so the two functions
// are not interchangeable in event strings.
std::string GAWrapper::GetAdName(Advertiser ad) {
  switch (ad) {
    case Advertiser::AdMob: return "admob";
    case Advertiser::FBAd: return "fb ads";
    case Advertiser::UnityAd: return "unity ads";
  }
  // Reached only by a value outside the three enumerators, such as one cast from an integer.
  return "unknown";
}

bool GAWrapper::getLatestAdError(const std::string&, Advertiser) { return true; }

void GAWrapper::StartRewardTimer(const std::string& adid) {
  // Only one name is held, so pausing and resuming follow the ad started last.
  currentRewardedVideoPlacement = adid;
  Sdk().StartTimer(adid);
}

int64_t GAWrapper::StopRewardTimer(const std::string& adid) {
  const int64_t elapsed = Sdk().StopTimer(adid);
  // Clearing the name makes later pauses leave the stopped timer alone. It happens whatever adid
  // was passed, so callers should pass the id they started with.
  currentRewardedVideoPlacement.clear();
  return elapsed;
}

// --- ad design events

void GAWrapper::Design(const std::string& eventId) { Sdk().DesignEvent(eventId); }
void GAWrapper::Ad_Banner_Req_Times() { Design("banner:request"); }
void GAWrapper::Ad_Banner_Loaded_Times(const std::string& advertiser) { Design("banner:filling:" + advertiser); }
void GAWrapper::Ad_Banner_Show_Times(const std::string& advertiser) { Design("banner:show:" + advertiser); }
void GAWrapper::Ad_Banner_Click_Times(const std::string& advertiser) { Design("banner:click:" + advertiser); }
void GAWrapper::Ad_Inter_Req_Times() { Design("inter:request"); }
void GAWrapper::Ad_Inter_Loaded_Times(const std::string& advertiser) { Design("inter:filling:" + advertiser); }
void GAWrapper::Ad_Inter_Show_Times(const std::string& advertiser) { Design("inter:show:" + advertiser); }
void GAWrapper::Ad_Inter_Show_Times(const std::string& advertiser, int level) {
  // The level goes before the advertiser: level 12 with "admob" gives "inter:show:12:admob", an id
  // separate from the "inter:show:admob" of the overload without a level.
  Design("inter:show:" + to_string(level) + ":" + advertiser);
}
void GAWrapper::Ad_Inter_Click_Times(const std::string& advertiser) { Design("inter:click:" + advertiser); }
void GAWrapper::Ad_Reward_Req_Times() { Design("reward:request"); }
void GAWrapper::Ad_Reward_Loaded_Times(const std::string& advertiser) { Design("reward:filling:" + advertiser); }
void GAWrapper::Ad_Reward_Show_Times(const std::string& advertiser) { Design("reward:show:" + advertiser); }
void GAWrapper::Ad_Reward_Click_Times(const std::string& advertiser) { Design("reward:click:" + advertiser); }

// --- design events

void GAWrapper::DesignEvent(const std::string& eventId) { Design(eventId); }
void GAWrapper::DE_Tenjin_Deeplink(const std::string& data) { Design("tenjin:deeplink:" + data); }
void GAWrapper::DE_Tenjin_Connect() { Design("tenjin:connect"); }
void GAWrapper::DE_Tenjin_Connect_Old() { Design("tenjin:connect_old"); }
void GAWrapper::DE_Tenjin_On_MainPage() { Design("tenjin:mainpage"); }
// data is joined as it stands, so "deeplink:x" here gives the same id as DE_Tenjin_Deeplink("x"),
// and "connect" the same as DE_Tenjin_Connect().
void GAWrapper::DE_Tenjin(const std::string& data) { Design("tenjin:" + data); }
void GAWrapper::DE_Enter() { Design("homepage:enter"); }
void GAWrapper::DE_Sound() { Design("homepage:set:sound"); }
void GAWrapper::DE_Vibrate() { Design("homepage:set:vibrate"); }
void GAWrapper::DE_Shop() { Design("homepage:shop"); }
void GAWrapper::DE_ShopRandom() { Design("homepage:shop:random"); }
void GAWrapper::DE_ShopSelect(int id) { Design("homepage:shop:skin_" + to_string(id)); }
void GAWrapper::DE_PushEnter() { Design("push:enter"); }
void GAWrapper::HomePageGamePageLevelRepeatDead(int level, int dead) {
  // Level 3 with 2 deaths gives "homePage:gamePage:repeat:repeat_3:2".
  Design("homePage:gamePage:repeat:repeat_" + to_string(level) + ":" + to_string(dead));
}
// The capital P and the space keep this id distinct from the "homepage:enter" of DE_Enter; tidying
// it would change the event.
void GAWrapper::OnUserEnterMainPageClickButtonDesignEvent() { Design("homePage: enter"); }

// --- progression events of the game flow

void GAWrapper::OnProgressionStart(int n) { Progress(ProgressionStatus::Start, "game", "level", to_string(n)); }
// Start, Complete and Fail share the parts "game", "level" and the number, so the outcomes of a
// level can be matched with its starts.
void GAWrapper::OnProgressionComplete(int n) { Progress(ProgressionStatus::Complete, "game", "level", to_string(n)); }
void GAWrapper::OnProgressionFailScore(int n) { Progress(ProgressionStatus::Fail, "game", "level", to_string(n)); }
void GAWrapper::OnProgressionClickNextLevel(int n) {
  spdlog::info("next level:{}", n);
  // Filed under "resultPage", so the click does not count as a second completion of the level.
  Progress(ProgressionStatus::Complete, "resultPage", "next level", to_string(n));
}
void GAWrapper::PE_StartGameTimes(int l) { Progress(ProgressionStatus::Start, "game", "times", to_string(l)); }
void GAWrapper::PE_StartMiniGameTimes(int l, const std::string& minigame) {
  // The minigame name takes the middle part, so a name of "times" or "people" would merge with the
  // events of PE_StartGameTimes or PE_StartGamePeople.
  Progress(ProgressionStatus::Start, "game", minigame, to_string(l));
}
// Nothing here filters repeats: two calls for the same level send two events, so any once-only
// rule belongs to the caller.
void GAWrapper::PE_StartGamePeople(int l) { Progress(ProgressionStatus::Start, "game", "people", to_string(l)); }
void GAWrapper::PE_CompleteGamePeople(int l) { Progress(ProgressionStatus::Complete, "game", "people", to_string(l)); }
void GAWrapper::PE_FailGameTimes(int l) { Progress(ProgressionStatus::Fail, "game", "times", to_string(l)); }
void GAWrapper::PE_FailGamePeople(int l) { Progress(ProgressionStatus::Fail, "game", "people", to_string(l)); }
void GAWrapper::PE_ResetClickCount(int l, int count) {
  // The count precedes the level, the reverse of the parameters: level 5 with count 2 sends
  // "continuePage2", "2", "5".
  Progress(ProgressionStatus::Complete, "continuePage2", to_string(count), to_string(l));
}
void GAWrapper::PE_SuccessPageInterstitialOnClickNext(int l) {
  Progress(ProgressionStatus::Complete, "ReplayPage", "carry", to_string(l));
}
void GAWrapper::PE_FailPageInterstitialOnClickRestart(int l) {
  Progress(ProgressionStatus::Fail, "ReplayPage2", "replay", to_string(l));
}
void GAWrapper::PE_CompleteReplaypageTimes(int l) {
  Progress(ProgressionStatus::Complete, "replaypage", "times", to_string(l));
}
void GAWrapper::PE_ResetClick(int l) { Progress(ProgressionStatus::Complete, "continuePage", "replay", to_string(l)); }
// The level sits in the second part here and the third stays empty.
void GAWrapper::PE_ClickShop(int l) { Progress(ProgressionStatus::Start, "shop_click", to_string(l)); }
void GAWrapper::PE_HeartHitTimes(int l) { Progress(ProgressionStatus::Complete, "hitheart", "times", to_string(l)); }
void GAWrapper::PE_UndoClick(int l) { Progress(ProgressionStatus::Complete, "continuePage3", "Undo", to_string(l)); }
void GAWrapper::PE_ChallengeFail(int l, bool isTimeout) {
  Progress(ProgressionStatus::Fail, "continuePage3", Choice(isTimeout, "time", "bomb"), to_string(l));
}
// The five guide events carry no level; "people" is a fixed second part.
void GAWrapper::Guide1_Straight() { Progress(ProgressionStatus::Complete, "guide1_straight", "people"); }
void GAWrapper::Guide2_Right() { Progress(ProgressionStatus::Complete, "guide2_right", "people"); }
void GAWrapper::Guide3_Left() { Progress(ProgressionStatus::Complete, "guide3_left", "people"); }
void GAWrapper::Guide4_Shift() { Progress(ProgressionStatus::Complete, "guide4_shift", "people"); }
void GAWrapper::Guide5_Revers() { Progress(ProgressionStatus::Complete, "guide5_revers", "people"); }

// --- progression events of the screens and rewards

void GAWrapper::PE_ShowReviveScreen_Times(int l) {
  Progress(ProgressionStatus::Fail, "show_revive_screen", "times", to_string(l));
}
void GAWrapper::PE_ShowReviveScreen_People(int l) {
  Progress(ProgressionStatus::Fail, "show_revive_screen", "people", to_string(l));
}
void GAWrapper::PE_FailScreen_Retry(int l) { Progress(ProgressionStatus::Fail, "click_retry", "times", to_string(l)); }
void GAWrapper::PE_FailScreen_Restart(int l) { Progress(ProgressionStatus::Fail, "restart", "times", to_string(l)); }
void GAWrapper::PE_FailScreen_Skip(int l) { Progress(ProgressionStatus::Fail, "ad_skip", "times", to_string(l)); }
// Both answers are reported: at level 8, true sends "Continue_get", "video", "8" and false sends
// "Continue_get", "no", "8".
void GAWrapper::PE_VideoReviveClick(bool b, int l) {
  Progress(ProgressionStatus::Fail, "Continue_get", Choice(b, "video", "no"), to_string(l));
}
// The three parts are taken, so the level travels as the score: level 8 sends "revival_get",
// "rewardVideo", "people" with score 8. PE_SkipClick, PE_CarSkinClick and PE_GoldClick do the
// same; the other progression events send no score.
void GAWrapper::PE_VideoRevive(int l) { Progress(ProgressionStatus::Fail, "revival_get", "rewardVideo", "people", l); }
void GAWrapper::PE_CoinReviveClick(bool b, int l) {
  Progress(ProgressionStatus::Fail, "continuePage", Choice(b, "gold", "no"), to_string(l));
}
// Shares "continuePage" and the Fail status with PE_CoinReviveClick; only the second part,
// "life_get" against "gold" or "no", tells them apart.
void GAWrapper::PE_CoinReive(int l) { Progress(ProgressionStatus::Fail, "continuePage", "life_get", to_string(l)); }
void GAWrapper::PE_ReviveTimeClick(bool b, int l) {
  Progress(ProgressionStatus::Fail, "timePage", Choice(b, "timevideo", "no"), to_string(l));
}
void GAWrapper::PE_ReviveTime(int l) {
  Progress(ProgressionStatus::Fail, "timevideo_Page", "time_video", to_string(l));
}
void GAWrapper::PE_SkipClick(int l) { Progress(ProgressionStatus::Complete, "skip_get", "rewardVideo", "people", l); }
// Same first part as PE_SkipClick, but the level is the third part and there is no score.
void GAWrapper::PE_Skip(int l) { Progress(ProgressionStatus::Complete, "skip_get", "videoAd", to_string(l)); }
void GAWrapper::PE_CarSkinClick(int l) {
  Progress(ProgressionStatus::Complete, "carskin_get", "rewardVideo", "people", l);
}
void GAWrapper::PE_GoldClick(int l) { Progress(ProgressionStatus::Complete, "mcoin_get", "rewardVideo", "people", l); }
void GAWrapper::PE_SkinRewardClick(bool b, int l) {
  Progress(ProgressionStatus::Complete, "Skin_get", Choice(b, "use", "no"), to_string(l));
}
void GAWrapper::PE_SKinRewardGet(int l) { Progress(ProgressionStatus::Complete, "SkinGet_page", to_string(l)); }
void GAWrapper::PE_DoubleCoinClick(bool b, int l) {
  // "resultPage" is also used by OnProgressionClickNextLevel, whose second part is "next level",
  // so neither choice here may take that text.
  Progress(ProgressionStatus::Complete, "resultPage", Choice(b, "rewardVideo", "no"), to_string(l));
}
void GAWrapper::PE_DoubleCoinGet(int l) { Progress(ProgressionStatus::Complete, "rewardVideo_page", to_string(l)); }
void GAWrapper::PE_TreasureClick(bool b, int l) {
  Progress(ProgressionStatus::Complete, "treasurePage", Choice(b, "video", "no"), to_string(l));
}
void GAWrapper::PE_TreasureGet(int l) { Progress(ProgressionStatus::Complete, "treasureGet_page", to_string(l)); }
void GAWrapper::PE_ShopGetCar(int carId) { Progress(ProgressionStatus::Start, "shop_car", "car_" + to_string(carId)); }
void GAWrapper::PE_ShopGetControl(int controlId) {
  Progress(ProgressionStatus::Start, "shop_steer", "steer_" + to_string(controlId));
}
void GAWrapper::PE_ShopGetColor(int carId, int colorId) {
  // Car 2 with colour 5 gives "color_2_5". The underscore between the ids keeps car 1 with colour
  // 12 ("color_1_12") apart from car 11 with colour 2 ("color_11_2").
  Progress(ProgressionStatus::Start, "shop_color", "color_" + to_string(carId) + "_" + to_string(colorId));
}

// --- resource events

void GAWrapper::RE_ShopGoldBuySteerWheel(int steerId, int coin) {
  // The price becomes a float, which holds whole numbers exactly up to 16,777,216; larger prices
  // may be rounded.
  Resource(ResourceFlow::Sink, "gold", static_cast<float>(coin), "steer_get", "steer_" + to_string(steerId));
}
void GAWrapper::RE_ShopVideoGotSteerWheel(int steerId) {
  // A watched video counts as a payment of 1 "videoAd", which lets video and gold purchases share
  // the item type "steer_get".
  Resource(ResourceFlow::Sink, "videoAd", 1, "steer_get", "steer_" + to_string(steerId));
}
void GAWrapper::RE_ShopVideoGotCar(int carId) {
  Resource(ResourceFlow::Sink, "videoAd", 1, "car_get", "car_" + to_string(carId));
}
void GAWrapper::RE_ShopVideoGotColor(int carId, int colorId) {
  Resource(ResourceFlow::Sink, "videoAd", 1, "color_get", "color_" + to_string(carId) + "_" + to_string(colorId));
}
void GAWrapper::RE_ShopBuySkin(int skinid, int cost) {
  Resource(ResourceFlow::Sink, "gold", static_cast<float>(cost), "skin", "skin_" + to_string(skinid));
}
void GAWrapper::RE_VideoSkin() { Resource(ResourceFlow::Source, "skin", 1, "Skin_get", "videoAd"); }
// Differs from RE_VideoSkin in the item type's first letter as well as in the item id, so the two
// are separate entries.
void GAWrapper::RE_ShopVideoSkin() { Resource(ResourceFlow::Source, "skin", 1, "skin_get", "ramdom_video"); }
void GAWrapper::RE_VideRevive() { Resource(ResourceFlow::Source, "life", 1, "Continue", "videoAd"); }
void GAWrapper::RE_CoinRevive() { Resource(ResourceFlow::Source, "life", 1, "continue", "gold"); }
// The 5 is fixed here, as is the 2 in RE_VideoTwoKey; neither is read from what the game granted,
// so a changed reward needs a change here too.
void GAWrapper::RE_TimeRevive() { Resource(ResourceFlow::Source, "time", 5, "continue", "videoAd"); }
void GAWrapper::RE_VideoDoubleCoin() { Resource(ResourceFlow::Source, "chance", 1, "bonus_coins", "videoAd"); }
void GAWrapper::RE_VideoTwoKey() { Resource(ResourceFlow::Source, "key", 2, "key_get", "videoAd"); }
void GAWrapper::RE_VideoSkip() { Resource(ResourceFlow::Source, "skip", 1, "skip_get", "videoAd"); }

void GAWrapper::NewBusinessEvent(const std::string&, int, const std::string&, const std::string&, const std::string&,
                                 const std::string&, const std::string&) {}
void GAWrapper::NewBusinessEvent(const std::string&, int, const std::string&, const std::string&, const std::string&,
                                 const std::string&) {}

}  // namespace GGame
