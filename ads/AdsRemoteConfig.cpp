/*
 * Picks an ad order string by placement and country, and the interstitial pacing by country, from
 * JSON documents. Init runs a chain of callbacks: dependency check, defaults, ready flag, fetch,
 * activation. Until the flag is set, orders come from the built-in documents and the pacing from
 * two constants; afterwards both are read from the client on each call. A document that cannot be
 * used is logged and a default is returned, so callers need no error handling.
 */
#include "ads/AdsRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "ads/Ads.h"
#include "ads/Logger.h"
#include "analytics/GAWrapper.h"
#include "engine/core/InputFile.h"
#include "platform/Services.h"

namespace GGame {
namespace {

// An empty string counts as blank. The unsigned char parameter matters: passing a negative char to
// isspace is undefined.
bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  // Text made only of blanks ends here; otherwise npos would be used as a start position and
  // substr would throw.
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

/// ParseWholeNumber that throws, for the ruler's all-or-nothing parse.
int ParseWhole(const std::string& text) {
  if (const auto value = ParseWholeNumber(text)) return *value;
  throw std::invalid_argument("not a whole number: " + text);
}

// Looked up on each use, so no reference to a replaced client is held.
platform::RemoteConfigClient& Client() { return platform::Platform().remoteConfig(); }

}  // namespace

std::optional<int> ParseWholeNumber(const std::string& text) {
  const std::string t = Trim(text);
  try {
    size_t used = 0;
    const int value = std::stoi(t, &used);
    // stoi stops quietly at the first character it cannot use: "15x" gives 15 with used at 2 of 3,
    // so it is rejected here. Empty and out-of-range text throws instead and ends in the same
    // nullopt.
    if (used == t.size()) return value;
  } catch (const std::exception&) {}
  return std::nullopt;
}

// The "local" member marks a document as built-in; GetConfigStr tests for its presence, so a
// remotely published document must leave it out to be reported as remote. Country keys have to be
// lower case, because the device's code is lowered before the lookup.
const std::string AdsRemoteConfig::local_banner_order_str = R"({
  "default": "a1,a2,f1,f2,u",
  "tr":      "a1,a2,f1,f2,u",
  "br":      "a1,a2,f1,f2,u",
  "us":      "a2,a1,f1,f2,u",
  "local":   ""
})";

const std::string AdsRemoteConfig::local_interstitial_order_str = R"({
  "default": "a2,a1,f1,f2,u",
  "tr":      "f2,f1,u,a1,a2",
  "br":      "a2,a1,u,f2,f1",
  "cn":      "u,f2,a1,a2,f1",
  "local":   ""
})";

const std::string AdsRemoteConfig::local_rewarded_video_order_str = R"({
  "default": "f2,u,f1,a1,a2",
  "tr":      "f2,u,f1,a1,a2,a3,f3",
  "br":      "f2,u,f1,a1,a2,a3,f3",
  "cn":      "u,f2,a1,a2,f1",
  "local":   ""
})";

// Here the member name holds the data and the value lists the countries it applies to: "3|15"
// means start level 3 and interval 15. "local" must stay an array, since FindRuler rejects the
// document at a member of another type.
const std::string AdsRemoteConfig::local_interstitial_ruler_str = R"({
  "3|15": ["default"],
  "local": []
})";

// A placement without an entry is served by the ad_config key.
const std::vector<std::pair<AdPlacement, std::string>> AdsRemoteConfig::ad_config_keys{
    {AdPlacement::Banner, "ad_banner"},     {AdPlacement::Interstitial, "ad_inter"},
    {AdPlacement::SkipReward, "ad_skip"},   {AdPlacement::Revive, "ad_revival"},
    {AdPlacement::Coin, "ad_mcoin"},        {AdPlacement::CarSkin, "ad_carskin"},
    {AdPlacement::ShopVideo, "ad_shopcar"}, {AdPlacement::Retry, "ad_retry"}};

void AdsRemoteConfig::ResetStatics() {
  isRemoteConfigInitialized = false;
  dependencyStatus = platform::DependencyStatus::UnavailableOther;
  EnableRemoteConfig = true;
  EnableNewInterstitialRuler = false;
}

void AdsRemoteConfig::Init() {
  // With the switch off the ready flag is left unset, so the built-in answers remain in use.
  if (!EnableRemoteConfig) return;
  Client().CheckAndFixDependencies([](platform::DependencyStatus status) {
    dependencyStatus = status;
    // With another status the chain ends here, the flag stays unset and no fetch is made.
    if (status == platform::DependencyStatus::Available) {
      InitializeRemoteConfig();
      return;
    }
    Logger::Log(std::string("Could not resolve all remote configuration dependencies: ") +
                platform::DependencyStatusName(status));
  });
}

void AdsRemoteConfig::InitializeRemoteConfig() {
  std::map<std::string, std::string> defaults{{ad_banner, local_banner_order_str},
                                              {ad_inter, local_interstitial_order_str},
                                              {ad_config, local_rewarded_video_order_str},
                                              {ad_inter_country, local_interstitial_ruler_str}};
  // Each rewarded key gets the same built-in order. The test keeps this loop from overwriting the
  // banner and interstitial documents set above with the rewarded one.
  for (const auto& [placement, key] : ad_config_keys)
    if (key != ad_banner && key != ad_inter && key != ad_config) defaults[key] = local_rewarded_video_order_str;
  Client().SetDefaults(std::move(defaults), [] {
    Logger::Log("RemoteConfig configured and ready!");
    // Set once the defaults are registered but before the fetch ends, so questions asked in
    // between already go to the client. Setting it earlier could let a getter ask for a key that
    // has no default yet.
    isRemoteConfigInitialized = true;
    FetchDataAsync();
  });
  platform::Platform().analytics().NamedEvent("[qz]init ads");
}

void AdsRemoteConfig::FetchDataAsync() {
  Logger::Log("Fetching data...");
  Client().Fetch(0, FetchComplete);
}

void AdsRemoteConfig::FetchComplete(platform::FetchTaskOutcome outcome) {
  using platform::FetchTaskOutcome;
  Logger::Log(outcome == FetchTaskOutcome::Canceled  ? "Fetch canceled."
              : outcome == FetchTaskOutcome::Faulted ? "Fetch encountered an error."
                                                     : "Fetch completed successfully!");
  // The outcome only chooses the log line above; what happens next depends on the status the
  // client reports.
  const platform::FetchInfo& info = Client().Info();
  switch (info.status) {
    case platform::LastFetchStatus::Success:
      // Activation happens in this branch alone. After a failed or pending fetch the values
      // already in place go on answering.
      Client().Activate();
      Logger::Log("Remote data loaded and ready (last fetch time " + std::to_string(info.fetchTime) + ").");
      break;
    case platform::LastFetchStatus::Pending: Logger::Log("Latest Fetch call still pending."); break;
    case platform::LastFetchStatus::Failure:
      if (info.failureReason == platform::FetchFailureReason::Throttled)
        Logger::Log("Fetch throttled until " + std::to_string(info.throttledEndTime));
      else if (info.failureReason == platform::FetchFailureReason::Error)
        Logger::Log("Fetch failed for unknown reason");
      break;
  }
}

std::string AdsRemoteConfig::ReadDocument(const std::string& key, const std::string& builtIn) {
  return isRemoteConfigInitialized ? Client().GetString(key) : builtIn;
}

std::string AdsRemoteConfig::GetBannerOrder() {
  return GetConfigStr(ReadDocument(ad_banner, local_banner_order_str), AdPlacement::Banner);
}

std::string AdsRemoteConfig::GetInterstitialOrder() {
  return GetConfigStr(ReadDocument(ad_inter, local_interstitial_order_str), AdPlacement::Interstitial);
}

std::string AdsRemoteConfig::GetRewardedVideoOrder(AdPlacement placement) {
  return GetConfigStr(ReadDocument(GetRemoteConfigKey(placement), local_rewarded_video_order_str), placement);
}

std::string AdsRemoteConfig::GetRemoteConfigKey(AdPlacement placement) {
  for (const auto& [p, key] : ad_config_keys)
    if (p == placement) return key;
  return ad_config;
}

std::string AdsRemoteConfig::GetISOCode() {
  platform::DeviceBridge& device = platform::Platform().device();
  std::string code;
  switch (device.Kind()) {
    case platform::PlatformKind::Android: {
      const auto locale = device.DefaultLocale();
      if (!locale) {
        spdlog::info("locale null");
        break;
      }
      code = locale->country;
      spdlog::info("Android lang: {}_{}", locale->language, code);
      break;
    }
    // No code is read on this platform, so the result is "unknown" and a lookup normally falls to
    // the "default" member.
    case platform::PlatformKind::IOS: break;
    case platform::PlatformKind::Desktop: code = device.RegionName(); break;
  }
  return IsBlank(code) ? "unknown" : code;
}

// With the built-in interstitial document, "BR" is lowered to "br" and yields "a2,a1,u,f2,f1",
// while "DE" has no member and takes "default", "a2,a1,f1,f2,u".
std::string AdsRemoteConfig::GetConfigStr(const std::string& jsonText, AdPlacement placement) {
  const std::string country = Lower(GetISOCode());
  Logger::Log("country: " + country);
  try {
    if (const std::string problem = eng::CheckJsonText(jsonText); !problem.empty()) throw std::runtime_error(problem);
    const auto doc = nlohmann::json::parse(jsonText);
    ConfigGetEvent(!doc.contains(local), placement);
    // A member that is not a string makes get throw, which leads to default_config rather than to
    // the "default" member.
    if (doc.contains(country)) return doc.at(country).get<std::string>();
    if (doc.contains("default")) return doc.at("default").get<std::string>();
  } catch (const std::exception& e) {
    Logger::Log(std::string("ad config unusable: ") + e.what());
  }
  // Reached after a failure, or when the document has neither the country nor "default".
  ConfigGetEvent(false, placement);
  return default_config;
}

void AdsRemoteConfig::ConfigGetEvent(bool remote, AdPlacement placement) {
  if (isRemoteConfigInitialized)
    platform::Platform().analytics().NamedEvent(remote ? "remote ad config" : "local ad config");
  // Inited is tested before Instance() is dereferenced; keep that order.
  if (Ads::DEBUG && GAWrapper::Inited)
    GAWrapper::Instance()->DesignEvent(std::string(remote ? "ads:config:remote:" : "ads:config:local:") +
                                       AdPlacementName(placement));
  Logger::Log(remote ? "got remote config" : "got local config");
}

/// The member listing the country wins over one listing "default"; the last such member wins. A failure ends
/// the search with whatever country ruler was found so far.
std::string AdsRemoteConfig::FindRuler(const std::string& rulerDocument) {
  std::string countryRuler, defaultRuler;
  try {
    const std::string country = Lower(GetISOCode());
    Logger::Log("country: " + country);
    if (const std::string problem = eng::CheckJsonText(rulerDocument); !problem.empty())
      throw std::runtime_error(problem);
    // ordered_json keeps the members in document order, which the last-wins rule needs. Plain json
    // sorts by name and would put "10|5" before "3|15" wherever they were written.
    const auto doc = nlohmann::ordered_json::parse(rulerDocument);
    for (const auto& [name, value] : doc.items()) {
      if (!value.is_array()) throw std::runtime_error("ruler " + name + " is not a list of countries");
      for (const auto& item : value) {
        // An item that is not a string is compared by its JSON text, so it simply fails to match
        // instead of ending the search.
        const std::string text = item.is_string() ? item.get<std::string>() : item.dump();
        if (text == country) countryRuler = name;
        else if (text == "default") defaultRuler = name;
      }
    }
    // Runs only when the whole document was read; after a failure, a "default" ruler found earlier
    // is not used.
    if (IsBlank(countryRuler)) countryRuler = defaultRuler;
  } catch (const std::exception& e) {
    Logger::Log(std::string("interstitial ruler unusable: ") + e.what());
  }
  return countryRuler;
}

void AdsRemoteConfig::GetInterstitialRuler(int& startLevel, int& interval) {
  // Both outputs are set first, so each early return and the catch below leave the caller with
  // usable values, 3 and 15.
  startLevel = default_interstitial_start_level;
  interval = default_interstitial_start_interval;
  if (!isRemoteConfigInitialized) {
    Logger::Log("remote config not initialised: interstitial ruler defaults");
    return;
  }
  const std::string ruler = FindRuler(Client().GetString(ad_inter_country));
  if (IsBlank(ruler)) {
    Logger::Log("ruler:null");
    return;
  }
  try {
    const std::string trimmed = Trim(ruler);
    const auto bar = trimmed.find('|');
    if (bar == std::string::npos) throw std::invalid_argument("ruler " + trimmed + " has no '|'");
    const int start = ParseWhole(trimmed.substr(0, bar));
    const std::string rest = trimmed.substr(bar + 1);
    // Text after a second bar is ignored: "5|20|x" gives start 5 and interval 20. Without a second
    // bar, find returns npos and substr takes all the rest.
    const int every = ParseWhole(rest.substr(0, rest.find('|')));
    // Assigned only after both numbers have parsed, so "5|x" keeps 3 and 15 instead of mixing 5
    // with the default interval.
    startLevel = start;
    interval = every;
  } catch (const std::exception& e) {
    Logger::Log(std::string("interstitial ruler unusable: ") + e.what());
  }
}

}  // namespace GGame
