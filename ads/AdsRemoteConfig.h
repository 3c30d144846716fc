#pragma once
// AdsRemoteConfig: which adapters to try in which order, per ad format and country, and the optional interstitial
// ruler per country. Built-in documents are registered as the service's defaults; one fetch at start-up; each
// question reads the current document and picks the device's country, then "default", then default_config.
// Until the service is initialised the built-in documents answer. Static only; main thread only.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/AdTypes.h"
#include "platform/RemoteConfigClient.h"

namespace GGame {

class AdsRemoteConfig {
public:
  static inline const std::string local = "local";
  static inline const std::string ad_banner = "ad_banner";
  static inline const std::string ad_inter = "ad_inter";
  static inline const std::string ad_config = "ad_config";
  static inline const std::string ad_inter_country = "ad_inter_country";
  static inline bool isRemoteConfigInitialized = false;
  static inline platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;
  static inline bool EnableRemoteConfig = true;
  static inline bool EnableNewInterstitialRuler = false;
  static const std::string local_interstitial_ruler_str;
  static inline const int default_interstitial_start_level = 3;
  static inline const int default_interstitial_start_interval = 15;
  static const std::string local_banner_order_str;
  static const std::string local_interstitial_order_str;
  static const std::string local_rewarded_video_order_str;
  static inline const std::string default_config = "a1,a2,f1,f2,u";
  /// Remote key per placement, in insertion order.
  static const std::vector<std::pair<AdPlacement, std::string>> ad_config_keys;

  /// Puts the switches and the state back to their start-up values (a fresh engine, as in tests).
  static void ResetStatics();

  /// Dependency check, defaults, one fetch, activation; each step continues on the main thread.
  static void Init();
  static std::string GetBannerOrder();
  static std::string GetInterstitialOrder();
  static std::string GetRewardedVideoOrder(AdPlacement placement);
  static void GetInterstitialRuler(int& startLevel, int& interval);
  static std::string GetRemoteConfigKey(AdPlacement placement);
  /// The device's country code as the platform reports it; "unknown" when there is none.
  static std::string GetISOCode();
  static std::string GetConfigStr(const std::string& jsonText, AdPlacement placement);
  static void ConfigGetEvent(bool remote, AdPlacement placement);

private:
  static void InitializeRemoteConfig();
  static void FetchDataAsync();
  static void FetchComplete(platform::FetchTaskOutcome outcome);
  static std::string ReadDocument(const std::string& key, const std::string& builtIn);
  static std::string FindRuler(const std::string& rulerDocument);
};

/// A whole decimal number with optional surrounding blanks and sign, as the interstitial ruler and the order
/// strings' unit numbers are written; nullopt for anything else (empty, trailing text, out of range).
std::optional<int> ParseWholeNumber(const std::string& text);

}  // namespace GGame
