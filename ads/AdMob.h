/*
 * Serves ad shows for the one adapter kind that Ads::CreateAdapters builds. Ads calls
 * InitSdkParams first and then starts Init as a routine, so the unit identifiers must be in place
 * before any loading begins. A show arrives as a shared AdTask, and the task members let a network
 * event that comes later still reach the request it belongs to. The big banner is kept apart in
 * its own helper object.
 */
#pragma once
// AdMob: the ad network adapter. Holds the unit identifiers (from the publisher settings), preloads interstitial
// and rewarded ads, creates banner views on demand, and turns the network's events into task reports and
// analytics events. Every handler runs on the main thread.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdBase.h"
#include "platform/AdNetworkSdk.h"

namespace GGame {

class Admob_BigBanner;

class AdMob final : public AdBase {
public:
  AdMob();
  // Must be defined where Admob_BigBanner is a complete type: m_bigBanner is a unique_ptr to a
  // class only forward-declared here, and an inline or defaulted destructor in this header would
  // not compile.
  ~AdMob() override;

  GGame::Advertiser Advertiser() const override { return Advertiser::AdMob; }
  std::string Name() const { return "admob"; }
  void InitSdkParams() override;
  eng::Routine Init() override;
  void SetSdkParamsDebug();
  void ResetInterstitialIds(int param) override;
  bool IsBigBannerReady() override;
  bool ShowBigBanner(std::shared_ptr<AdTask> task) override;
  void HideBigBanner() override;
  // idIdx is 0-based and comes straight from the order string. Ads does not compare it with the
  // number of configured units, so "a7" arrives as 6 however short unitid_banners is.
  bool ShowBanner(std::shared_ptr<AdTask> task, int idIdx) override;
  void HideBanner() override;
  bool ShowInterstitial(std::shared_ptr<AdTask> task, int idIdx) override;
  bool ShowRewardedVideo(std::shared_ptr<AdTask> task, int idIdx) override;
  bool IsRewardedVideoReady(AdPlacement placement) override;
  // Makes no check of its own, so the base class rule that an already loaded video is not
  // requested again rests on RequestRewardAd.
  void LoadRewardedVideo(AdPlacement placement) override { RequestRewardAd(placement); }
  bool ShowRewardedInterstitialAd(std::shared_ptr<AdTask> task, int idIdx) override;
  bool IsRewardedInterstitialReady(AdPlacement placement) override;
  void OnDestroy() override;

  std::string GetPlacementId(AdPlacement placement, int idx) const;
  void OnInitComplete(const std::map<std::string, platform::AdapterState>& status);
  void RequestInterstitial();
  void RequestRewardAd(AdPlacement placement);
  void RequestRewardedInterstitialAd(AdPlacement placement);

  std::string appid;
  std::vector<std::string> unitid_banners;
  std::string unitid_big_banner;
  std::vector<std::string> interstitialIds;
  std::map<AdPlacement, std::vector<std::string>> rewardUnitIds;
  std::map<AdPlacement, std::string> rewardedInterstitialUnitIds;

  std::vector<std::shared_ptr<platform::SdkAd>> banners;
  std::vector<std::shared_ptr<platform::SdkAd>> interstitials;
  // Each placement has a list of videos here, addressed by slot, whereas a rewarded interstitial
  // has a single ad and a single unit per placement.
  std::map<AdPlacement, std::vector<std::shared_ptr<platform::SdkAd>>> rewards;
  std::map<AdPlacement, std::shared_ptr<platform::SdkAd>> rewardedInterstitialAds;

  /// Unit identifiers used when Ads::DEBUG is on; never served to players.
  static inline const std::string kTestBannerUnit = "TEST-banner-unit";
  static inline const std::string kTestInterstitialUnit = "TEST-interstitial-unit";
  static inline const std::string kTestRewardedUnit = "TEST-rewarded-unit";
  static inline const std::string kTestRewardedInterstitialUnit = "TEST-rewarded-interstitial-unit";

private:
  void AttachBannerHandlers(platform::SdkAd& view, int index);
  void OnBannerFailed(platform::SdkAd& view, const std::string& error);
  void OnBannerLoaded(std::shared_ptr<platform::SdkAd> view, int index);
  void OnBannerOpening(platform::SdkAd& view);
  void AttachInterstitialHandlers(platform::SdkAd& ad);
  void AttachRewardHandlers(platform::SdkAd& ad, AdPlacement placement, size_t slot);
  void OnRewardClosed(AdPlacement placement, size_t slot, const std::string& unit);
  void StoreRewardedInterstitial(AdPlacement placement, std::shared_ptr<platform::SdkAd> ad);
  void CompleteRewardedInterstitial(bool useReward);
  const std::vector<std::string>* RewardUnitsFor(AdPlacement placement) const;

  // Shared ownership keeps a task valid for a late event even after Ads has dropped its own
  // reference in OnTaskCompleted.
  std::shared_ptr<AdTask> m_bannerTask, m_interstitialTask, m_rewardedTask, m_rewardedInterstitialTask;
  std::unique_ptr<Admob_BigBanner> m_bigBanner;
  std::shared_ptr<platform::SdkAd> m_currentBannerView;
};

}  // namespace GGame
