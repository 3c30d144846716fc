#pragma once
// Advertising types shared by the screens, the mediation core and the adapters. Enumeration values are fixed:
// they appear in log lines by name and in order strings by letter.
#include <functional>
#include <string>

namespace GGame {

enum class AdType { Banner = 0, BigBanner = 1, Interstitial = 2, RewardedVideo = 3, RewardedInterstitial = 4 };
enum class Advertiser { AdMob = 0, UnityAd = 1, FBAd = 2 };
/// Why an ad is shown; screens pass it for rewarded ads.
enum class AdPlacement {
  Banner = 0,
  Interstitial = 1,
  Retry = 2,
  SkipReward = 3,
  Revive = 4,
  Coin = 5,
  CarSkin = 6,
  ShopVideo = 7
};

/// Called once per show request, on a later frame: (isReqSucc, isRewarded, ad). Grant a reward only when both
/// flags are true; `ad` means nothing when isReqSucc is false.
using AdCallback = std::function<void(bool isReqSucc, bool isRewarded, Advertiser ad)>;

inline const char* AdTypeName(AdType t) {
  switch (t) {
    case AdType::Banner: return "Banner";
    case AdType::BigBanner: return "BigBanner";
    case AdType::Interstitial: return "Interstitial";
    case AdType::RewardedVideo: return "RewardedVideo";
    case AdType::RewardedInterstitial: return "RewardedInterstitial";
  }
  return "Banner";
}

inline const char* AdvertiserName(Advertiser a) {
  switch (a) {
    case Advertiser::AdMob: return "AdMob";
    case Advertiser::UnityAd: return "UnityAd";
    case Advertiser::FBAd: return "FBAd";
  }
  return "AdMob";
}

inline const char* AdPlacementName(AdPlacement p) {
  switch (p) {
    case AdPlacement::Banner: return "Banner";
    case AdPlacement::Interstitial: return "Interstitial";
    case AdPlacement::Retry: return "Retry";
    case AdPlacement::SkipReward: return "SkipReward";
    case AdPlacement::Revive: return "Revive";
    case AdPlacement::Coin: return "Coin";
    case AdPlacement::CarSkin: return "CarSkin";
    case AdPlacement::ShopVideo: return "ShopVideo";
  }
  return "Banner";
}

}  // namespace GGame
