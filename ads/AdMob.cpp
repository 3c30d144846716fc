/*
 * Serves ad requests through the ad network SDK and reports the results to the AdTask that asked.
 * Interstitial and rewarded formats are preloaded: Init starts the requests, the Attach* helpers
 * bind SDK events, a show call presents what is already loaded, and closing the ad completes the
 * task and requests a replacement. Banners are created on first demand and complete their task on
 * load, after which the loaded view is reused. The latest task of each format sits in a member,
 * because the SDK events carry no task. When nothing can be shown, the task moves on through
 * ReqNextAd.
 */
#include "ads/AdMob.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

#include "ads/Admob_BigBanner.h"
#include "ads/Ads.h"
#include "ads/Logger.h"
#include "ads/UIBanner.h"
#include "analytics/GAWrapper.h"
#include "engine/core/Random.h"
#include "engine/ui/Screen.h"
#include "platform/Services.h"

namespace GGame {
namespace {

using platform::AdAction;
using platform::AnalyticsAdType;
using platform::SdkAd;

platform::AdNetworkSdk& Network() { return platform::Platform().adNetwork(); }

// Fixes the network name to "admob" for analytics; a duration is passed just for closed rewarded
// videos.
void AdEvent(AdAction action, AnalyticsAdType type, const std::string& unit,
             std::optional<int64_t> duration = std::nullopt) {
  platform::Platform().analytics().AdEvent(action, type, "admob", unit, duration);
}

/// "ipad..." models get the fixed-size banner.
bool IsIpad() {
  // Skips leading blanks and ignores case, so " iPad13,4" matches; an empty or blank model gives
  // npos and counts as no match.
  std::string model = platform::Platform().device().DeviceModel();
  std::transform(model.begin(), model.end(), model.begin(), [](unsigned char c) { return std::tolower(c); });
  const auto first = model.find_first_not_of(" \t");
  return first != std::string::npos && model.compare(first, 4, "ipad") == 0;
}

// Turns an SDK exception into 0, which OnBannerLoaded reads as "scale unknown" and replaces with
// 1.
double DeviceScaleOr0() {
  try {
    return Network().DeviceScale();
  } catch (const std::exception& e) {
    spdlog::warn("ad network: device scale unavailable: {}", e.what());
    return 0;
  }
}

// Random pause of 1 to 2.5 seconds that spaces out the preload requests in Init.
eng::Routine WaitPreload() { co_await eng::Wait(eng::Random::Range(1.0f, 2.5f)); }

}  // namespace

AdMob::AdMob() = default;

// Defined here because destroying the unique_ptr member needs the complete Admob_BigBanner type,
// which the header just forward-declares. The class is final, so the virtual call resolves to
// AdMob's own OnDestroy.
AdMob::~AdMob() { OnDestroy(); }

void AdMob::InitSdkParams() {
  const platform::PublisherSettings& settings = platform::Platform().settings;
  appid = settings.adAppId;
  // Takes the first configured unit of the list; a missing one becomes an empty string that is
  // erased below.
  unitid_banners = {settings.bannerUnits.empty() ? std::string() : settings.bannerUnits.front()};
  interstitialIds = {settings.interstitialUnits.empty() ? std::string() : settings.interstitialUnits.front()};
  unitid_big_banner = settings.bigBannerUnit;
  // On Android, or without a configured unit, the Retry placement gets no entry, and Init then
  // skips its rewarded preload.
  if (platform::Platform().device().Kind() != platform::PlatformKind::Android && !settings.rewardedRetryUnits.empty())
    rewardUnitIds[AdPlacement::Retry] = {settings.rewardedRetryUnits.front()};
  // Leaves the list empty when no unit is configured, which is what ShowBanner tests before
  // failing over.
  std::erase(unitid_banners, std::string());
  std::erase(interstitialIds, std::string());
}

// Overwrites identifiers in place and keeps the list sizes, so a format without a unit stays
// without one in debug mode too.
void AdMob::SetSdkParamsDebug() {
  if (!unitid_big_banner.empty()) unitid_big_banner = kTestBannerUnit;
  std::fill(unitid_banners.begin(), unitid_banners.end(), kTestBannerUnit);
  std::fill(interstitialIds.begin(), interstitialIds.end(), kTestInterstitialUnit);
  for (auto& [placement, units] : rewardUnitIds) std::fill(units.begin(), units.end(), kTestRewardedUnit);
  for (auto& [placement, unit] : rewardedInterstitialUnitIds) unit = kTestRewardedInterstitialUnit;
}

// Needs InitSdkParams to have run. Interstitials and the big banner are requested at once, then
// rewarded interstitials and rewarded videos follow one placement at a time with a pause after
// each request. Placements without a unit are skipped without waiting.
eng::Routine AdMob::Init() {
  m_bigBanner = std::make_unique<Admob_BigBanner>();
  // Must come before the big banner's Init and the first requests, since both read the identifiers
  // being replaced.
  if (Ads::DEBUG) SetSdkParamsDebug();
  m_bigBanner->Init(*this, unitid_big_banner);
  Network().Initialize(appid, [this](const auto& status) { OnInitComplete(status); });
  RequestInterstitial();
  m_bigBanner->RequestBanner();
  co_await WaitPreload();
  for (AdPlacement placement : Ads::Instance()->rewardedVideoPlacements) {
    if (!rewardedInterstitialUnitIds.count(placement)) continue;
    RequestRewardedInterstitialAd(placement);
    co_await WaitPreload();
  }
  for (AdPlacement placement : Ads::Instance()->rewardedVideoPlacements) {
    if (!rewardUnitIds.count(placement)) continue;
    RequestRewardAd(placement);
    co_await WaitPreload();
  }
}

// Logs the adapter states and nothing more; the preloading in Init does not wait for it.
void AdMob::OnInitComplete(const std::map<std::string, platform::AdapterState>& status) {
  Logger::Log("admob OnInitComplete");
  std::string text;
  for (const auto& [name, state] : status)
    text += name + "=" + (state == platform::AdapterState::Ready ? "Ready" : "NotReady") + ";";
  Logger::Log(text);
  for (const auto& [name, state] : status)
    spdlog::info("Adapter: {}{}", name, state == platform::AdapterState::Ready ? " is initialized." : " not ready.");
}

// Gives an empty string for an unknown placement or an index out of range. Used here to label
// FailedShow events; unlike RewardUnitsFor, it does not fall back to another placement's units.
std::string AdMob::GetPlacementId(AdPlacement placement, int idx) const {
  const std::vector<std::string>* units = nullptr;
  if (placement == AdPlacement::Interstitial) units = &interstitialIds;
  else if (placement == AdPlacement::Banner) units = &unitid_banners;
  else if (auto it = rewardUnitIds.find(placement); it != rewardUnitIds.end()) units = &it->second;
  if (!units || idx < 0 || idx >= static_cast<int>(units->size())) return {};
  return (*units)[idx];
}

// --- banner

bool AdMob::ShowBanner(std::shared_ptr<AdTask> task, int idIdx) {
  // m_bannerTask doubles as the in-flight flag: it is set before Load and emptied by the loaded,
  // failed or opening handler.
  if (m_bannerTask) return true;  // a request is in flight: this one is neither served nor failed over
  HideBanner();
  // Once a banner has loaded, later shows reuse that view and complete at once, without another
  // Load.
  if (m_currentBannerView) {
    // The walk reaches here a frame after the request; a HideBanner since then (the hiring panel) wins.
    if (Ads::CanShowBanner) m_currentBannerView->Show();
    if (task) task->OnAdCompletedSuccess(Advertiser::AdMob);
    m_bannerTask = nullptr;
    return true;
  }
  m_bannerTask = task;
  if (unitid_banners.empty()) {
    if (task) task->ReqNextAd();
    m_bannerTask = nullptr;
    return false;
  }
  // An index past the end falls back to the last unit: idIdx 3 with one unit gives 0. The empty
  // check above matters here, because std::clamp is undefined when the upper bound is below the
  // lower one.
  const int index = std::clamp(idIdx, 0, static_cast<int>(unitid_banners.size()) - 1);
  // Creates the views in order up to the wanted index so that banners[i] belongs to
  // unitid_banners[i]. With index 2 and no views yet, three are created and the third is loaded.
  while (static_cast<int>(banners.size()) < index + 1) {
    const auto size = IsIpad() ? platform::BannerSize::Standard320x50 : platform::BannerSize::AnchoredAdaptive;
    auto view = Network().CreateBanner(unitid_banners[banners.size()], size);
    AttachBannerHandlers(*view, static_cast<int>(banners.size()));
    banners.push_back(view);
  }
  banners[index]->Load();
  GAWrapper::Ad_Banner_Req_Times();
  return true;
}

// The handlers capture a raw pointer, because a shared_ptr stored inside the view's own callbacks
// would keep the view alive forever. shared_from_this works since the view is already held by a
// shared_ptr.
void AdMob::AttachBannerHandlers(SdkAd& view, int index) {
  SdkAd* raw = &view;
  view.onFailedToLoad = [this, raw](const std::string& error) { OnBannerFailed(*raw, error); };
  view.onLoaded = [this, raw, index] { OnBannerLoaded(raw->shared_from_this(), index); };
  view.onOpening = [this, raw] { OnBannerOpening(*raw); };
  view.onClosed = [] {};
}

void AdMob::OnBannerFailed(SdkAd& view, const std::string& error) {
  if (!Ads::LimitBannerEvent) AdEvent(AdAction::FailedShow, AnalyticsAdType::Banner, view.unitId);
  view.Hide();
  // Emptying the member before failing over lets a later ShowBanner start a new request instead of
  // stopping at the in-flight check.
  auto task = std::move(m_bannerTask);
  m_bannerTask = nullptr;
  if (task) task->ReqNextAd();
  spdlog::info("HandleFailedToReceiveAd event received with message: {}", error);
}

// Publishes the banner height, makes the view the current one and completes the waiting task. A
// load that arrives with no task waiting still updates the height and the view.
void AdMob::OnBannerLoaded(std::shared_ptr<SdkAd> view, int index) {
  const double scale = DeviceScaleOr0();
  // Subtracts 15 units scaled to pixels: a 150 pixel banner at scale 3 gives 150 - 45 = 105. An
  // unknown scale of 0 counts as 1 and gives 135.
  Ads::BannerHeight = view->HeightInPixels() - 15.0f * static_cast<float>(std::abs(scale) < 0.0001 ? 1.0 : scale);
  if (GAWrapper::IsShowUIBanner()) UIBanner::Show();
  if (UIBanner* backdrop = UIBanner::Instance()) {
    backdrop->ResetSize();
    backdrop->UpdateSize();
  }
  const int screen = eng::ui::GetScreen().height();
  Logger::Log(std::to_string(screen));
  Logger::Log(std::to_string(Ads::BannerBottomMargin));
  Logger::Log(std::to_string(screen - static_cast<int>(Ads::BannerHeight) - static_cast<int>(Ads::BannerBottomMargin)));
  m_currentBannerView = view;
  // If the banner was hidden while loading, the view stays hidden but remains available to the
  // next ShowBanner; the task still completes as a success.
  if (Ads::CanShowBanner) view->Show();
  auto task = std::move(m_bannerTask);
  m_bannerTask = nullptr;
  if (task) task->OnAdCompletedSuccess(Advertiser::AdMob);
  Logger::Log("ShowBanner-done:AdMob_" + std::to_string(index));
  Logger::Log("admob-showbanner");
  spdlog::info("HandleAdLoaded event received");
  spdlog::info("Ad Height: {}, width: {}", view->HeightInPixels(), view->WidthInPixels());
  AdEvent(AdAction::Loaded, AnalyticsAdType::Banner, view->unitId);
  AdEvent(AdAction::Show, AnalyticsAdType::Banner, view->unitId);
  GAWrapper::Ad_Banner_Loaded_Times(view->ResponseAdapterName());
  GAWrapper::Ad_Banner_Show_Times(view->ResponseAdapterName());
}

void AdMob::OnBannerOpening(SdkAd& view) {
  AdEvent(AdAction::Clicked, AnalyticsAdType::Banner, view.unitId);
  GAWrapper::Ad_Banner_Click_Times(view.ResponseAdapterName());
  // Normally OnBannerLoaded has already taken the task, and then a click just sends its events.
  auto task = std::move(m_bannerTask);
  m_bannerTask = nullptr;
  if (task) task->OnAdCompletedSuccess(Advertiser::AdMob);
}

// Hides the views without destroying them, so the current one can be shown again without a new
// load.
void AdMob::HideBanner() {
  for (auto& view : banners) view->Hide();
}

// --- interstitial

void AdMob::RequestInterstitial() {
  // Fills one slot per unit, keeping interstitials[i] matched to interstitialIds[i]. Existing ads
  // are destroyed and replaced, whatever their state, so each slot ends up with a fresh ad.
  for (size_t i = 0; i < interstitialIds.size(); ++i) {
    auto ad = Network().CreateInterstitial(interstitialIds[i]);
    if (i < interstitials.size()) {
      if (interstitials[i]) interstitials[i]->Destroy();
      interstitials[i] = ad;
    } else {
      interstitials.push_back(ad);
    }
    // Handlers go on before Load so that no load event can be missed.
    AttachInterstitialHandlers(*ad);
    ad->Load();
    // Init can run before analytics is ready, so the request is counted only once GAWrapper is
    // initialised.
    if (GAWrapper::Inited) GAWrapper::Ad_Inter_Req_Times();
  }
}

// Binds the events of one interstitial. The task completes on close rather than on opening, so the
// caller's callback runs after the player has left the ad.
void AdMob::AttachInterstitialHandlers(SdkAd& ad) {
  SdkAd* raw = &ad;
  ad.onClosed = [this, raw] {
    // The member keeps pointing at the task afterwards; a repeated report does no harm because
    // AdTask drops all but the first.
    if (m_interstitialTask) m_interstitialTask->OnAdCompletedSuccess(Advertiser::AdMob);
    Logger::Log("HandleAdClosed event received. sender: " + raw->Describe() + ", args: ");
    RequestInterstitial();
  };
  ad.onOpening = [raw] {
    AdEvent(AdAction::Show, AnalyticsAdType::Interstitial, raw->unitId);
    GAWrapper::Ad_Inter_Show_Times(raw->ResponseAdapterName());
  };
  ad.onLoaded = [raw] { GAWrapper::Ad_Inter_Loaded_Times(raw->ResponseAdapterName()); };
}

// Shows the ad at idIdx if it is loaded, and otherwise requests new ads and fails over. The
// failure path dereferences the task, so it must not be null.
bool AdMob::ShowInterstitial(std::shared_ptr<AdTask> task, int idIdx) {
  m_interstitialTask = task;
  if (idIdx >= 0 && idIdx < static_cast<int>(interstitials.size()) && interstitials[idIdx]->IsLoaded()) {
    interstitials[idIdx]->Show();
    Logger::Log("ShowInterstitial-done:AdMob_" + std::to_string(idIdx));
    Logger::Log(interstitialIds[idIdx]);
    return true;
  }
  RequestInterstitial();
  AdEvent(AdAction::FailedShow, AnalyticsAdType::Interstitial, GetPlacementId(task->Placement, idIdx));
  task->ReqNextAd();
  return false;
}

// Rebuilds all slots from the current interstitialIds; the parameter is ignored. Clearing first
// also drops slots beyond the end of a shortened list, which RequestInterstitial alone would keep.
void AdMob::ResetInterstitialIds(int) {
  for (auto& ad : interstitials)
    if (ad) ad->Destroy();
  interstitials.clear();
  RequestInterstitial();
}

// --- rewarded video

const std::vector<std::string>* AdMob::RewardUnitsFor(AdPlacement placement) const {
  // A placement without units of its own borrows those of the first placement in the map. The
  // result is null only when no rewarded unit exists at all.
  if (auto it = rewardUnitIds.find(placement); it != rewardUnitIds.end()) return &it->second;
  return rewardUnitIds.empty() ? nullptr : &rewardUnitIds.begin()->second;
}

// Tops up a placement's slots: empty ones get a new ad, loaded ones are left alone, and ads not
// loaded are asked to load again. Ads are stored under the requested placement even when the units
// are borrowed.
void AdMob::RequestRewardAd(AdPlacement placement) {
  const std::vector<std::string>* units = RewardUnitsFor(placement);
  if (!units) return;
  auto& slots = rewards[placement];
  // Grows but never shrinks: one slot and two units give two slots, while two slots and one unit
  // stay at two.
  slots.resize(std::max(slots.size(), units->size()));
  for (size_t i = 0; i < slots.size() && i < units->size(); ++i) {
    if (!slots[i]) slots[i] = Network().CreateRewarded((*units)[i]);
    if (slots[i]->IsLoaded()) continue;
    AttachRewardHandlers(*slots[i], placement, i);
    slots[i]->Load();
    GAWrapper::Ad_Reward_Req_Times();
  }
}

// Binds one rewarded ad to its placement and slot, so that closing it can clear exactly that slot.
// The viewing time runs from opening to closing, keyed by unit.
void AdMob::AttachRewardHandlers(SdkAd& ad, AdPlacement placement, size_t slot) {
  SdkAd* raw = &ad;
  ad.onOpening = [raw] {
    if (GAWrapper* wrapper = GAWrapper::Instance()) wrapper->StartRewardTimer(raw->unitId);
    GAWrapper::Ad_Reward_Show_Times(raw->ResponseAdapterName());
  };
  ad.onEarnedReward = [this, raw](const std::string& type, double amount) {
    // Just records the reward; the task is completed in OnRewardClosed, which reads this flag.
    if (m_rewardedTask) m_rewardedTask->HasReward = true;
    Logger::Log("User rewarded with: " + std::to_string(amount) + " " + type);
    AdEvent(AdAction::RewardReceived, AnalyticsAdType::RewardedVideo, raw->unitId);
  };
  ad.onClosed = [this, placement, slot, raw] { OnRewardClosed(placement, slot, raw->unitId); };
  ad.onLoaded = [raw] { GAWrapper::Ad_Reward_Loaded_Times(raw->ResponseAdapterName()); };
}

// Reports the viewing time, completes the task with its reward state and refills the slot.
void AdMob::OnRewardClosed(AdPlacement placement, size_t slot, const std::string& unit) {
  GAWrapper* wrapper = GAWrapper::Instance();
  const int64_t duration = wrapper ? wrapper->StopRewardTimer(unit) : 0;
  AdEvent(AdAction::Show, AnalyticsAdType::RewardedVideo, unit, duration);
  Logger::Log("ads Close");
  // Emptying the slot makes RequestRewardAd create a new ad instead of reusing the shown one. The
  // unit string belongs to that ad, so it has to be used before this point.
  rewards[placement][slot] = nullptr;
  if (m_rewardedTask) m_rewardedTask->OnAdCompletedSuccess(m_rewardedTask->HasReward, Advertiser::AdMob);
  RequestRewardAd(placement);
}

// Shows the ad in slot idIdx of the task's placement. If that slot is missing, empty or not
// loaded, it requests ads for the placement and fails over; the task must not be null.
bool AdMob::ShowRewardedVideo(std::shared_ptr<AdTask> task, int idIdx) {
  m_rewardedTask = task;
  auto it = rewards.find(task->Placement);
  if (it != rewards.end() && idIdx >= 0 && idIdx < static_cast<int>(it->second.size()) && it->second[idIdx] &&
      it->second[idIdx]->IsLoaded()) {
    it->second[idIdx]->Show();
    Logger::Log("ShowRewardedVideo-done:AdMob_" + std::to_string(idIdx));
    return true;
  }
  RequestRewardAd(task->Placement);
  AdEvent(AdAction::FailedShow, AnalyticsAdType::RewardedVideo, GetPlacementId(task->Placement, idIdx));
  task->ReqNextAd();
  return false;
}

bool AdMob::IsRewardedVideoReady(AdPlacement placement) {
  // Uses find rather than operator[], so a query does not create an empty entry for the placement.
  auto it = rewards.find(placement);
  if (it == rewards.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [](const auto& ad) { return ad && ad->IsLoaded(); });
}

// --- rewarded interstitial

void AdMob::RequestRewardedInterstitialAd(AdPlacement placement) {
  // Does nothing while an ad is already held for the placement or when it has no unit. A failed
  // load delivers a null ad and leaves the placement empty, so the next show requests again.
  auto unit = rewardedInterstitialUnitIds.find(placement);
  if (rewardedInterstitialAds.count(placement) || unit == rewardedInterstitialUnitIds.end()) return;
  Network().LoadRewardedInterstitial(unit->second, [this, placement](std::shared_ptr<SdkAd> ad, const std::string&) {
    if (ad) StoreRewardedInterstitial(placement, std::move(ad));
  });
}

void AdMob::StoreRewardedInterstitial(AdPlacement placement, std::shared_ptr<SdkAd> ad) {
  rewardedInterstitialAds[placement] = ad;
  ad->onFailedToPresent = [this, placement] {
    spdlog::info("Rewarded interstitial ad has failed to present.");
    // The erase has to precede the request, which returns early while an entry for the placement
    // exists.
    rewardedInterstitialAds.erase(placement);
    RequestRewardedInterstitialAd(placement);
    CompleteRewardedInterstitial(false);
  };
  ad->onOpening = [] { spdlog::info("Rewarded interstitial ad has presented."); };
  ad->onClosed = [this, placement] {
    spdlog::info("Rewarded interstitial ad has dismissed presentation.");
    // Completes with the reward recorded during the show, then drops the used ad and requests its
    // successor.
    CompleteRewardedInterstitial(true);
    rewardedInterstitialAds.erase(placement);
    RequestRewardedInterstitialAd(placement);
  };
  ad->onPaid = [] { spdlog::info("Rewarded interstitial ad has received a paid event."); };
}

// Passing false forces the reward flag to false, as after a failed presentation, even if the task
// had recorded a reward.
void AdMob::CompleteRewardedInterstitial(bool useReward) {
  if (!m_rewardedInterstitialTask) return;
  m_rewardedInterstitialTask->OnAdCompletedSuccess(useReward && m_rewardedInterstitialTask->HasReward,
                                                   Advertiser::AdMob);
}

// Any held ad is already loaded, so finding an entry is enough to show it. Returns true on
// failover as well, so callers must rely on the task's report; the unit index is ignored.
bool AdMob::ShowRewardedInterstitialAd(std::shared_ptr<AdTask> task, int) {
  m_rewardedInterstitialTask = task;
  auto it = rewardedInterstitialAds.find(task->Placement);
  if (it == rewardedInterstitialAds.end()) {
    RequestRewardedInterstitialAd(task->Placement);
    task->ReqNextAd();
    return true;
  }
  // Set at each show because it captures the current task. An amount of 1 counts as a reward,
  // while 0 or a value within 0.001 of it does not.
  it->second->onEarnedReward = [task](const std::string& type, double amount) {
    spdlog::info("userEarnedRewardCallback.{}, {}", type, amount);
    task->HasReward = std::abs(amount) > 0.001;
  };
  it->second->Show();
  return true;
}

// An entry exists only after a successful load, so presence means ready.
bool AdMob::IsRewardedInterstitialReady(AdPlacement placement) { return rewardedInterstitialAds.count(placement) > 0; }

// --- big banner

bool AdMob::IsBigBannerReady() { return m_bigBanner && m_bigBanner->IsReady(); }

bool AdMob::ShowBigBanner(std::shared_ptr<AdTask> task) {
  // The big banner is created in Init, so a call before that fails over here.
  if (!m_bigBanner) {
    if (task) task->ReqNextAd();
    return true;
  }
  m_bigBanner->ShowBanner(task);
  return true;
}

void AdMob::HideBigBanner() {
  if (m_bigBanner) m_bigBanner->HideBanner();
}

// Releases the SDK objects but keeps the containers. Rewarded slots can be null after a close,
// hence the checks.
void AdMob::OnDestroy() {
  for (auto& ad : interstitials)
    if (ad) ad->Destroy();
  for (auto& view : banners) view->Destroy();
  for (auto& [placement, slots] : rewards)
    for (auto& ad : slots)
      if (ad) ad->Destroy();
  for (auto& [placement, ad] : rewardedInterstitialAds) ad->Destroy();
  if (m_bigBanner) m_bigBanner->OnDestroy();
}

}  // namespace GGame
