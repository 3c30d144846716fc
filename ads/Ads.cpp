/*
 * Turns remote order strings into lists of adapter entries and sends each show request down such a
 * list as an AdTask. Adapters are created before any order is parsed, because entries point
 * straight at them. Banner, interstitial and rewarded video shows re-read their order first, so a
 * changed configuration takes effect at the next show, while big banners and rewarded
 * interstitials use a fixed AdMob list built at start-up. Interstitial pacing is separate: showing
 * one neither checks nor updates it, so the caller asks CanPlayInterstitial before and calls
 * PlayedInterstitialAds after.
 */
#include "ads/Ads.h"

#include <algorithm>
#include <cctype>
#include <spdlog/spdlog.h>

#include "ads/AdMob.h"
#include "ads/AdsRemoteConfig.h"
#include "ads/Logger.h"
#include "ads/ToastMessage.h"
#include "analytics/GAWrapper.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace GGame {
namespace {

// An empty string counts as blank too. The unsigned char parameter matters because std::isspace is
// undefined for negative char values.
bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

bool Contains(const std::vector<Advertiser>& list, Advertiser a) {
  return std::find(list.begin(), list.end(), a) != list.end();
}

// Expects a lower-case letter; ParseOrder lowers the token first.
std::optional<Advertiser> AdvertiserOfLetter(char c) {
  switch (c) {
    case 'a': return Advertiser::AdMob;
    case 'f': return Advertiser::FBAd;
    case 'u': return Advertiser::UnityAd;
    default: return std::nullopt;
  }
}

/// "a2" -> 1, "a2 " -> 1, "a+2" -> 1; "a", "a0", "a-3", "ax" -> 0.
int UnitIndexOf(std::string_view rest) {
  // Units are written 1-based and stored 0-based. A missing, malformed or out-of-range number
  // becomes 0 and so ends up as unit 0.
  const int n = ParseWholeNumber(std::string(rest)).value_or(0);
  return n - 1 >= 0 ? n - 1 : 0;
}

}  // namespace

// These values repeat the initialisers in Ads.h, so change both together. s_instance is not reset
// here; the destructor clears it.
void Ads::ResetStatics() {
  CanShowBanner = false;
  BannerHeight = 50;
  BannerTopMargin = 10;
  BannerBottomMargin = 10;
  InterBidding = true;
  RewardBidding = true;
  LimitBannerEvent = true;
  DEBUG = false;
}

// The check keeps a duplicate's destruction from clearing the pointer to the surviving instance.
Ads::~Ads() {
  if (s_instance == this) s_instance = nullptr;
}

// The first component to wake wins. A later one destroys its whole game object, and the instance
// checks in Start and OnDestroy keep it from doing any work.
void Ads::Awake() {
  if (s_instance && s_instance != this) {
    eng::Destroy(gameObject());
    return;
  }
  s_instance = this;
  eng::DontDestroyOnLoad(gameObject());
}

void Ads::Start() {
  if (s_instance == this) Init();
}

void Ads::OnDestroy() {
  if (s_instance != this) return;
  for (auto& adapter : m_ads) adapter->OnDestroy();
}

// A further adapter kind must be added here, have a letter in AdvertiserOfLetter and be absent
// from adDisabled before an order string can select it.
std::vector<std::unique_ptr<AdBase>> Ads::CreateAdapters() {
  std::vector<std::unique_ptr<AdBase>> kinds;
  kinds.push_back(std::make_unique<AdMob>());
  return kinds;
}

void Ads::Init() {
  ToastMessage::Instance().Init();
  AdsRemoteConfig::Init();
  m_ads.clear();
  for (auto& adapter : CreateAdapters()) {
    if (Contains(adDisabled, adapter->Advertiser())) continue;
    adapter->InitSdkParams();
    // The vector may reallocate as it grows, but the adapter itself stays where it is on the heap,
    // so this reference and the raw pointers in list entries remain valid.
    AdBase& added = *m_ads.emplace_back(std::move(adapter));
    StartRoutine(added.Init());
  }
  // Sorting comes after the loop because ParseOrder drops every letter that has no adapter in
  // m_ads.
  SortBanner();
  SortInterstitial();
  SortRewardedVideo();
  SortAdmob();
  InitControl();
}

// Appends to out without clearing it, keeping order and duplicates. With AdMob as the sole
// adapter, "a1,a2,f1,f2,u" gives two entries, units 0 and 1. Tokens are not trimmed on the left,
// so in "a1, a2" the second starts with a blank and is skipped.
void Ads::ParseOrder(const std::string& cs, const std::vector<std::unique_ptr<AdBase>>& adapters, AdShowList& out) {
  std::string_view rest = cs;
  for (;;) {
    const auto comma = rest.find(',');
    // For the last token comma is npos, and substr then takes all that remains.
    std::string token(rest.substr(0, comma));
    std::transform(token.begin(), token.end(), token.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto advertiser = token.empty() ? std::nullopt : AdvertiserOfLetter(token[0]);
    if (advertiser) {
      auto adapter =
          std::find_if(adapters.begin(), adapters.end(), [&](const auto& a) { return a->Advertiser() == *advertiser; });
      if (adapter != adapters.end())
        out.push_back(std::make_shared<AdShow>(AdShow{adapter->get(), UnitIndexOf(std::string_view(token).substr(1))}));
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
}

void Ads::ParseCfg(const std::string& cs) {
  m_tmp.clear();
  ParseOrder(cs, m_ads, m_tmp);
}

// On false the caller keeps its current list, so a blank order never empties one. A non-blank
// order with no usable token does return true with m_tmp empty. The caller must store cs as the
// new last value itself.
bool Ads::ParseChanged(const std::string& cs, const std::string& last, const std::vector<Advertiser>& disabled) {
  if (IsBlank(cs) || cs == last) return false;
  ParseCfg(cs);
  std::erase_if(m_tmp, [&](const auto& show) { return Contains(disabled, show->AdBase->Advertiser()); });
  return true;
}

/// With bidding only the first AdMob entry stays (unit 0): the network picks the unit itself.
void Ads::CopyBidding(AdShowList& target, bool bidding) const {
  // The surviving AdMob entry keeps the position of the first one: "a2,a1" becomes a single entry
  // whose unit changes from 1 to 0. Entries of other advertisers are copied unchanged.
  target.clear();
  bool admobSeen = false;
  for (const auto& show : m_tmp) {
    if (bidding && show->AdBase->Advertiser() == Advertiser::AdMob) {
      if (admobSeen) continue;
      admobSeen = true;
      show->IdIdx = 0;
    }
    target.push_back(show);
  }
}

void Ads::SortBanner() {
  const std::string cs = AdsRemoteConfig::GetBannerOrder();
  Logger::Log("SortBanner: " + cs);
  // Banners are not collapsed for bidding, so "a1,a2" stays two attempts, on units 0 and 1.
  if (!ParseChanged(cs, m_lastBannerCfg, bannerDisabled)) return;
  *m_bannerAds = m_tmp;
  m_lastBannerCfg = cs;
}

void Ads::SortInterstitial() {
  const std::string cs = AdsRemoteConfig::GetInterstitialOrder();
  Logger::Log("SortInterstitial: " + cs);
  if (!ParseChanged(cs, m_lastInterstitialCfg, interstitialDisabled)) return;
  CopyBidding(*m_interstitialAds, InterBidding);
  m_lastInterstitialCfg = cs;
}

void Ads::SortRewardedVideo() {
  for (AdPlacement placement : rewardedVideoPlacements) {
    const std::string cs = AdsRemoteConfig::GetRewardedVideoOrder(placement);
    Logger::Log("SortRewardedVideo: " + cs);
    // With no earlier order the comparison is against an empty string, which a non-blank order
    // cannot equal, so the first one is always parsed.
    const auto last = m_lastRewardedVideoCfg.find(placement);
    if (!ParseChanged(cs, last == m_lastRewardedVideoCfg.end() ? std::string() : last->second, rewardedVideoDisabled))
      continue;
    // A new list object is made so that a task still walking the previous one keeps its entries.
    auto list = std::make_shared<AdShowList>();
    CopyBidding(*list, RewardBidding);
    m_rewardedVideoAds[placement] = list;
    m_lastRewardedVideoCfg[placement] = cs;
  }
}

// Leaves at most one entry, unit 0, and none if there is no AdMob adapter.
void Ads::SortAdmob() {
  m_admob->clear();
  for (auto& adapter : m_ads) {
    if (adapter->Advertiser() != Advertiser::AdMob) continue;
    m_admob->push_back(std::make_shared<AdShow>(AdShow{adapter.get(), 0}));
    return;
  }
}

// m_tasks keeps the task alive until OnTaskCompleted removes it. The task is stored before the
// walk starts.
void Ads::Walk(GGame::AdType type, AdPlacement placement, std::shared_ptr<AdShowList> list, AdCallback callback) {
  auto task = std::make_shared<AdTask>(type, placement, std::move(list), std::move(callback));
  m_tasks.push_back(task);
  task->ReqNextAd();
}

void Ads::ShowBanner(AdCallback callback) {
  Logger::Log("ShowBanner");
  // Raised before the walk, so it says that a banner is wanted, not that one is on screen.
  CanShowBanner = true;
  SortBanner();
  Logger::Log("ShowBanner: " + DescribeList(*m_bannerAds));
  Walk(AdType::Banner, AdPlacement::Banner, m_bannerAds, std::move(callback));
}

void Ads::HideBanner() {
  CanShowBanner = false;
  // An adapter listed twice, as with "a1,a2", is called twice, so its HideBanner must tolerate
  // repeats.
  for (const auto& show : *m_bannerAds) show->AdBase->HideBanner();
}

bool Ads::IsBigBannerReady() {
  return std::any_of(m_admob->begin(), m_admob->end(), [](const auto& s) { return s->AdBase->IsBigBannerReady(); });
}

// The result is always true and says nothing about the outcome, which arrives through the
// callback.
bool Ads::ShowBigBanner(AdCallback callback) {
  Logger::Log("ShowBigBanner");
  Walk(AdType::BigBanner, AdPlacement::Banner, m_admob, std::move(callback));
  return true;
}

void Ads::HideBigBanner() {
  for (const auto& show : *m_admob) show->AdBase->HideBigBanner();
}

void Ads::ShowInterstitial(AdCallback callback) {
  Logger::Log("ShowInterstitial");
  SortInterstitial();
  Logger::Log("ShowInterstitial: " + DescribeList(*m_interstitialAds));
  // The list is rebuilt only when the order text changes, so this covers InterBidding being
  // switched on after the list was built without it.
  if (InterBidding)
    for (auto& show : *m_interstitialAds) show->IdIdx = 0;
  Walk(AdType::Interstitial, AdPlacement::Interstitial, m_interstitialAds, std::move(callback));
}

// Never returns null. A placement without its own list borrows the first one in the map, so Coin
// walks the list of Retry while the adapters are still asked for Coin.
std::shared_ptr<AdShowList> Ads::RewardedListFor(AdPlacement placement) {
  if (auto it = m_rewardedVideoAds.find(placement); it != m_rewardedVideoAds.end()) return it->second;
  if (!m_rewardedVideoAds.empty()) return m_rewardedVideoAds.begin()->second;
  return std::make_shared<AdShowList>();
}

void Ads::ShowRewardedVideo(AdCallback callback, AdPlacement placement) {
  Logger::Log("ShowRewardedVideo");
  // Must precede the lookup, since sorting can replace the placement's list.
  SortRewardedVideo();
  auto list = RewardedListFor(placement);
  Logger::Log(std::string("ShowRewardedVideo<") + AdPlacementName(placement) + ">: " + DescribeList(*list));
  if (RewardBidding)
    for (auto& show : *list) show->IdIdx = 0;
  Walk(AdType::RewardedVideo, placement, std::move(list), std::move(callback));
}

// Looks only at the placement's own list. For one that borrows, this is false even when
// CanShowRewardedVideo is true.
bool Ads::IsRewardedVideoReady(AdPlacement placement) {
  auto it = m_rewardedVideoAds.find(placement);
  if (it == m_rewardedVideoAds.end()) return false;
  return std::any_of(it->second->begin(), it->second->end(),
                     [placement](const auto& s) { return s->AdBase->IsRewardedVideoReady(placement); });
}

bool Ads::CanShowRewardedVideo(AdPlacement placement) {
  auto list = RewardedListFor(placement);
  return std::any_of(list->begin(), list->end(),
                     [placement](const auto& s) { return s->AdBase->IsRewardedVideoReady(placement); });
}

void Ads::LoadRewardedVideo(AdPlacement placement) {
  for (const auto& show : *RewardedListFor(placement)) show->AdBase->LoadRewardedVideo(placement);
}

void Ads::ShowRewardedInterstitialAd(AdCallback callback, AdPlacement placement) {
  Walk(AdType::RewardedInterstitial, placement, m_admob, std::move(callback));
}

bool Ads::IsRewardedInterstitialReady(AdPlacement placement) {
  return std::any_of(m_admob->begin(), m_admob->end(),
                     [placement](const auto& s) { return s->AdBase->IsRewardedInterstitialReady(placement); });
}

bool Ads::CanPlayInterstitial(int currentLevel) {
  if (!GAWrapper::ShowAd() || !Game::User().FinishGuide.Value()) return false;
  int ruler = 0, startLevel = 0, timeInterval = 0, levelInterval = 0;
  GetInterstitialConfig(ruler, startLevel, timeInterval, levelInterval);
  spdlog::info("GetInterstitialConfig:{},{},{},{}", ruler, startLevel, timeInterval, levelInterval);
  // Level pacing: after an interstitial at level 5 with an interval of 3, level 7 gives 2 > 2 and
  // is refused, level 8 gives 3 > 2 and passes.
  if (ruler != 0) return currentLevel - m_lastInterstitialLevel > levelInterval - 1;
  // Time pacing is strict: with an interval of 15, exactly 15 seconds is still too early.
  return Now() - LastInterstitialTime > timeInterval;
}

void Ads::GetInterstitialConfig(int& ruler, int& startLevel, int& timeInterval, int& levelInterval) {
  if (AdsRemoteConfig::EnableNewInterstitialRuler) {
    // Zero selects time pacing in CanPlayInterstitial, so the new ruler never paces by level.
    ruler = 0;
    AdsRemoteConfig::GetInterstitialRuler(startLevel, timeInterval);
    levelInterval = 1;
    return;
  }
  ruler = GAWrapper::InterstitialRuler();
  startLevel = GAWrapper::InterstitialStartLevel();
  timeInterval = GAWrapper::InterstitialInterval();
  levelInterval = GAWrapper::InterstitialLevel();
}

void Ads::PlayedInterstitialAds(int currentLevel) {
  LastInterstitialTime = Now();
  m_lastInterstitialLevel = currentLevel;
}

void Ads::InitControl() {
  StartInterstitialTime = Now();
  LastInterstitialTime = StartInterstitialTime;
  // Far enough below real levels that level pacing passes at once: at level 1 the distance is 101,
  // enough for any interval up to 101. Time pacing instead waits a full interval from now.
  m_lastInterstitialLevel = -100;
}

void Ads::ResetInterstitialIds(int param) {
  for (auto& adapter : m_ads) {
    adapter->BeforeResetInterstitialIds(param);
    adapter->ResetInterstitialIds(param);
  }
}

void Ads::OnTaskCompleted(const AdTask& task) {
  // Matches by address and drops the reference held by Ads, so the calling task must be kept alive
  // by another owner until it has finished.
  std::erase_if(m_tasks, [&](const auto& t) { return t.get() == &task; });
}

/// The pacing clock: seconds since start-up, unaffected by the time scale.
double Ads::Now() { return eng::Time::realtimeSinceStartup(); }

}  // namespace GGame
