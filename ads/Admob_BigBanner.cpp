/*
 * Keeps one preloaded medium rectangle banner and shows or hides it on request. RequestBanner
 * creates and loads a hidden view, the load handlers maintain m_loaded, and ShowBanner either
 * reveals the view or requests a new one and fails over. m_show records whether the banner is
 * wanted on screen, so a load finishing later does not reveal a hidden one.
 */
#include "ads/Admob_BigBanner.h"

#include <spdlog/spdlog.h>

#include "ads/Ads.h"
#include "ads/Logger.h"
#include "platform/Services.h"

namespace GGame {
namespace {

constexpr const char* kPlacement = "BigBanner";

void AdEvent(platform::AdAction action) {
  platform::Platform().analytics().AdEvent(action, platform::AnalyticsAdType::Banner, "admob", kPlacement);
}

}  // namespace

// Stores the unit and resets the state; it must run before RequestBanner, which does nothing
// without a unit.
void Admob_BigBanner::Init(AdMob& ad, const std::string& id) {
  admob = &ad;
  unitid_banner = id;
  m_loaded = false;
  m_show = false;
}

void Admob_BigBanner::RequestBanner() {
  if (unitid_banner.empty()) return;
  spdlog::info("RequestBanner Big");
  if (bannerView) bannerView->Destroy();  // a new view replaces and releases the earlier one
  bannerView =
      platform::Platform().adNetwork().CreateBanner(unitid_banner, platform::BannerSize::MediumRectangle300x250);
  bannerView->onLoaded = [this] { HandleOnAdLoaded(); };
  bannerView->onFailedToLoad = [this](const std::string& error) { HandleOnAdFailedToLoad(error); };
  bannerView->onOpening = [this] { HandleOnAdOpened(); };
  bannerView->onClosed = [this] { HandleOnAdClosed(); };
  bannerView->Load();
  // Preloading must not put the banner on screen; ShowBanner reveals it later.
  bannerView->Hide();
}

void Admob_BigBanner::HandleOnAdLoaded() {
  m_loaded = true;
  spdlog::info("HandleAdLoaded event received");
  Logger::Log("ShowBanner-done:BigBanner");
  // Hides again on load unless a show is active, so a reload leaves a visible banner visible.
  if (!m_show) bannerView->Hide();
  Logger::Log("admob-showbanner");
  AdEvent(platform::AdAction::Loaded);
  AdEvent(platform::AdAction::Show);
}

void Admob_BigBanner::HandleOnAdFailedToLoad(const std::string& error) {
  spdlog::info("HandleFailedToReceiveAd event received with message: {}", error);
  if (!Ads::LimitBannerEvent) AdEvent(platform::AdAction::FailedShow);
  // Makes the next ShowBanner request a new view and fail over.
  m_loaded = false;
  spdlog::info("HandleFailedToReceiveAd event received with message: {}", error);
}

void Admob_BigBanner::HandleOnAdOpened() {
  spdlog::info("HandleAdOpened event received");
  AdEvent(platform::AdAction::Clicked);
}

void Admob_BigBanner::HandleOnAdClosed() { spdlog::info("HandleAdClosed event received"); }

void Admob_BigBanner::HandleOnAdLeavingApplication() { spdlog::info("HandleAdLeavingApplication event received"); }

// Completes the task as soon as the view is shown, without waiting for a click or close.
void Admob_BigBanner::ShowBanner(std::shared_ptr<AdTask> task) {
  spdlog::info("ShowBanner Big");
  m_show = false;
  if (bannerView) bannerView->Hide();
  if (bannerView && m_loaded) {
    m_show = true;
    bannerView->Show();
    if (task) task->OnAdCompletedSuccess(Advertiser::AdMob);
    return;
  }
  // The new view is meant for a later call; the current task moves on without waiting for it.
  RequestBanner();
  if (task) task->ReqNextAd();
}

void Admob_BigBanner::HideBanner() {
  m_show = false;
  if (bannerView) bannerView->Hide();
}

// Stays false until a load succeeds, and turns false again after a failed one.
bool Admob_BigBanner::IsReady() {
  spdlog::info("{}   {}", bannerView ? bannerView->Describe() : std::string("null"), m_loaded);
  return bannerView && m_loaded;
}

void Admob_BigBanner::OnDestroy() {
  if (bannerView) bannerView->Destroy();
}

}  // namespace GGame
