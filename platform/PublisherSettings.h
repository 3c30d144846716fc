#pragma once
// PublisherSettings: the publisher's identifiers and keys (ad network application and units, analytics game keys,
// social app id, attribution API key). They come from a JSON settings file, never from code; the defaults are
// clearly marked placeholders. Never log a value in full: use Masked().
#include <string>
#include <vector>

namespace platform {

struct PublisherSettings {
  std::string adAppId = "PLACEHOLDER-ad-app-id";
  std::vector<std::string> bannerUnits{"PLACEHOLDER-banner-unit"};
  std::string bigBannerUnit;  // empty: no big banner
  std::vector<std::string> interstitialUnits{"PLACEHOLDER-interstitial-unit"};
  std::vector<std::string> rewardedRetryUnits{"PLACEHOLDER-rewarded-retry-unit"};
  std::string analyticsGameKey = "PLACEHOLDER-analytics-game-key";
  std::string analyticsSecretKey = "PLACEHOLDER-analytics-secret-key";
  std::string socialAppId = "PLACEHOLDER-social-app-id";
  std::string attributionApiKey = "PLACEHOLDER-ATTRIBUTION-API-KEY";
  std::string storeHost = "https://store.example.invalid";
  std::string applicationId = "com.example.crowdisles";

  /// Reads the members present in the file over the defaults. On failure returns false, sets `error` to a message
  /// naming the path and the offending member, and leaves every field as it was.
  bool Load(const std::string& path, std::string& error);
};

/// Shows at most the first four characters of a secret, then its length: "ab12…(32 chars)".
std::string Masked(const std::string& secret);

}  // namespace platform
