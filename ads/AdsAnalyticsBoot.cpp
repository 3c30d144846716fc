#include "ads/AdsAnalyticsBoot.h"

#include <spdlog/spdlog.h>

#include "ads/Ads.h"
#include "ads/AdsRemoteConfig.h"
#include "ads/BannerAd.h"
#include "analytics/Analysis.h"
#include "analytics/GAWrapper.h"
#include "analytics/MobileNotifications.h"
#include "analytics/TenjinScript.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefsPath.h"
#include "platform/DesktopAdNetwork.h"
#include "platform/DesktopDeviceBridge.h"
#include "platform/FileRemoteConfigClient.h"
#include "platform/JsonLinesAnalyticsSdk.h"
#include "platform/Services.h"

namespace GGame {

bool AdsAnalyticsBoot(const AdsAnalyticsOptions& options, std::string& error) {
  platform::Services& services = platform::Platform();
  bool settingsOk = true;
  if (!options.settingsPath.empty() && !services.settings.Load(options.settingsPath, error)) {
    spdlog::error("{}; placeholder identifiers are used", error);
    settingsOk = false;
  }
  const std::string analyticsPath = options.analyticsPath.empty()
                                        ? (eng::DefaultPrefsPath().parent_path() / "analytics.jsonl").string()
                                        : options.analyticsPath;
  services.Install(std::make_unique<platform::JsonLinesAnalyticsSdk>(analyticsPath, options.remoteConfigPath));
  services.Install(std::make_unique<platform::FileRemoteConfigClient>(options.remoteConfigPath));
  services.Install(std::make_unique<platform::DesktopDeviceBridge>(options.country));
  services.Install(std::make_unique<platform::DesktopAdNetwork>());

  eng::GameObject* object = eng::CreateGameObject("AdsAnalytics");
  eng::DontDestroyOnLoad(*object);
  object->AddComponent<GAWrapper>();
  object->AddComponent<Analysis>();
  object->AddComponent<TenjinScript>();
  object->AddComponent<Ads>();
  object->AddComponent<BannerAd>();
  object->AddComponent<MobileNotifications>();
  return settingsOk;
}

void ResetAdsAnalyticsStatics() {
  Ads::ResetStatics();
  AdsRemoteConfig::ResetStatics();
  GAWrapper::ResetStatics();
  Analysis::IsAnalysisInited = false;
}

}  // namespace GGame
