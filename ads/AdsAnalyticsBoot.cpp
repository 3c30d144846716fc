/*
 * Brings up ads and analytics in three stages: settings, then platform services, then the
 * components on an object that survives scene loads. The services are installed before any
 * component is added, so they are in place whenever a component first asks for one. A settings
 * file that fails to load changes only the return value and the error text; the later stages run
 * regardless.
 */
#include "ads/AdsAnalyticsBoot.h"

#include <spdlog/spdlog.h>

#include "ads/Ads.h"
#include "ads/AdsRemoteConfig.h"
#include "ads/BannerAd.h"
#include "ads/UIBanner.h"
#include "analytics/Analysis.h"
#include "analytics/GAWrapper.h"
#include "analytics/MobileNotifications.h"
#include "analytics/TenjinScript.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefsPath.h"
#include "platform/AdViewParts.h"
#include "platform/DesktopAdNetwork.h"
#include "platform/FileRemoteConfigClient.h"
#include "platform/JsonLinesAnalyticsSdk.h"
#include "platform/Services.h"

namespace GGame {
namespace {

constexpr glm::vec4 kBackdropColor{0.12f, 0.12f, 0.15f, 1.0f};

// The backdrop reserves the banner's place under the game's interface; hidden until a banner loads.
void CreateBannerBackdrop() {
  // One step below the banner's own sort order, so the ad is drawn over this backdrop.
  eng::GameObject& canvas = platform::MakeAdCanvas("BannerCanvas", platform::kBannerSortOrder - 1);
  eng::ui::Image& panel = platform::MakeAdPanel(canvas.transform(), "Banner", {{0, 0}, {1, 0}}, kBackdropColor);
  panel.rectTransform().pivot = {0.5f, 0.5f};  // UIBanner places the panel by its centre
  // Only the panel is switched off. The canvas object that carries UIBanner is left active, so the
  // component can bring the panel back.
  panel.gameObject().SetActive(false);
  auto* backdrop = canvas.AddComponent<UIBanner>();
  backdrop->BannerCanvas = &canvas;
  backdrop->Banner = &panel.rectTransform();
}

}  // namespace

bool AdsAnalyticsBoot(const AdsAnalyticsOptions& options, const HirePanelState& hirePanel, std::string& error) {
  platform::Services& services = platform::Platform();
  bool settingsOk = true;
  // An empty path skips the load and counts as success, leaving error untouched.
  if (!options.settingsPath.empty() && !services.settings.Load(options.settingsPath, error)) {
    spdlog::error("{}; placeholder identifiers are used", error);
    settingsOk = false;
  }
  const std::string analyticsPath = options.analyticsPath.empty()
                                        ? (eng::DefaultPrefsPath().parent_path() / "analytics.jsonl").string()
                                        : options.analyticsPath;
  services.Install(std::make_unique<platform::JsonLinesAnalyticsSdk>(analyticsPath, options.remoteConfigPath));
  services.Install(std::make_unique<platform::FileRemoteConfigClient>(options.remoteConfigPath));
  services.Install(platform::MakeDeviceBridge(options.country));
  services.Install(std::make_unique<platform::DesktopAdNetwork>());

  eng::GameObject* object = eng::CreateGameObject("AdsAnalytics");
  eng::DontDestroyOnLoad(*object);
  object->AddComponent<GAWrapper>();
  object->AddComponent<Analysis>();
  object->AddComponent<TenjinScript>();
  object->AddComponent<Ads>();
  object->AddComponent<BannerAd>(hirePanel);
  object->AddComponent<MobileNotifications>();
  CreateBannerBackdrop();
  return settingsOk;
}

// After this call AdsRemoteConfig answers from its built-in documents again until its Init has
// completed.
void ResetAdsAnalyticsStatics() {
  Ads::ResetStatics();
  AdsRemoteConfig::ResetStatics();
  GAWrapper::ResetStatics();
  Analysis::IsAnalysisInited = false;
}

}  // namespace GGame
