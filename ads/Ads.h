#pragma once
// Ads: the mediation core, the only door through which the game shows advertising. One per process; reach it
// through Ads::Instance() (null before it is created). Every show takes an AdCallback that runs at least two
// frames later, never inside an ad network event.
//
//   if (ads->CanPlayInterstitial(level)) ads->ShowInterstitial([=](bool shown, bool, Advertiser) {
//     if (shown) ads->PlayedInterstitialAds(level);
//   });
//   ads->ShowRewardedVideo([](bool ok, bool rewarded, Advertiser) { if (ok && rewarded) Grant(); }, AdPlacement::Coin);
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdBase.h"
#include "engine/core/Behaviour.h"

namespace GGame {

class Ads : public eng::Behaviour {
public:
  static Ads* Instance() { return s_instance; }

  static inline bool CanShowBanner = false;     // between ShowBanner and HideBanner
  static inline float BannerHeight = 50;        // pixels
  static inline float BannerTopMargin = 10;     // pixels
  static inline float BannerBottomMargin = 10;  // pixels
  static float BannerAreaHeight() { return BannerHeight + BannerTopMargin + BannerBottomMargin; }
  static inline bool InterBidding = true;
  static inline bool RewardBidding = true;
  static inline bool LimitBannerEvent = true;  // no analytics event for banner load failures
  static inline bool DEBUG = false;            // test units; configuration design events
  /// Puts every static back to its start-up value (a fresh engine, as in tests).
  static void ResetStatics();

  ~Ads() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowBanner(AdCallback callback);
  void HideBanner();
  virtual bool IsBigBannerReady();
  virtual bool ShowBigBanner(AdCallback callback);
  virtual void HideBigBanner();
  void ShowInterstitial(AdCallback callback);
  void ShowRewardedVideo(AdCallback callback, AdPlacement placement);
  bool IsRewardedVideoReady(AdPlacement placement);
  /// Whether ShowRewardedVideo for the placement would play a video now: some entry of the list it walks (the
  /// placement's own, or the one it borrows) has one loaded for it. A video button waits on this.
  bool CanShowRewardedVideo(AdPlacement placement);
  /// Asks every entry of that list to load a video for the placement, so that CanShowRewardedVideo turns true.
  void LoadRewardedVideo(AdPlacement placement);
  virtual void ShowRewardedInterstitialAd(AdCallback callback, AdPlacement placement);
  virtual bool IsRewardedInterstitialReady(AdPlacement placement);

  /// The interstitial gate: the remote switch, the tutorial, then the time or level pacing.
  bool CanPlayInterstitial(int currentLevel);
  void GetInterstitialConfig(int& ruler, int& startLevel, int& timeInterval, int& levelInterval);
  /// Records an interstitial shown now at this level.
  void PlayedInterstitialAds(int currentLevel);
  /// Restarts the interstitial pacing (start-up, end of the tutorial).
  void InitControl();
  void ResetInterstitialIds(int param);
  /// Called by a task just before its callback runs.
  void OnTaskCompleted(const AdTask& task);

  int LastRewardVideoLevel = 0;  // written by screens after a rewarded video
  /// Tasks in flight, for inspection.
  size_t TaskCount() const { return m_tasks.size(); }
  const AdShowList& BannerList() const { return *m_bannerAds; }
  const AdShowList& InterstitialList() const { return *m_interstitialAds; }
  /// The adapters created at start-up.
  const std::vector<std::unique_ptr<AdBase>>& Adapters() const { return m_ads; }

  /// Parses an order string into entries over the given adapters (see the order-string rules in Ads.cpp).
  static void ParseOrder(const std::string& cs, const std::vector<std::unique_ptr<AdBase>>& adapters, AdShowList& out);

protected:
  /// Creates one instance of every adapter kind.
  virtual std::vector<std::unique_ptr<AdBase>> CreateAdapters();

private:
  static inline Ads* s_instance = nullptr;

  void Init();
  void ParseCfg(const std::string& cs);
  void SortBanner();
  void SortInterstitial();
  void SortRewardedVideo();
  void SortAdmob();
  /// Parses cs into m_tmp without the disabled advertisers; false when cs is blank or equals last.
  bool ParseChanged(const std::string& cs, const std::string& last, const std::vector<Advertiser>& disabled);
  void CopyBidding(AdShowList& target, bool bidding) const;
  std::shared_ptr<AdShowList> RewardedListFor(AdPlacement placement);
  void Walk(GGame::AdType type, AdPlacement placement, std::shared_ptr<AdShowList> list, AdCallback callback);
  static double Now();

  std::vector<std::unique_ptr<AdBase>> m_ads;
  std::shared_ptr<AdShowList> m_bannerAds = std::make_shared<AdShowList>();
  std::shared_ptr<AdShowList> m_interstitialAds = std::make_shared<AdShowList>();
  std::map<AdPlacement, std::shared_ptr<AdShowList>> m_rewardedVideoAds;
  std::shared_ptr<AdShowList> m_admob = std::make_shared<AdShowList>();
  AdShowList m_tmp;
  std::vector<std::shared_ptr<AdTask>> m_tasks;
  std::string m_lastBannerCfg;
  std::string m_lastInterstitialCfg;
  std::map<AdPlacement, std::string> m_lastRewardedVideoCfg;
  double LastInterstitialTime = 0;  // realtime seconds
  int m_lastInterstitialLevel = -100;
  double StartInterstitialTime = 0;

public:
  const std::vector<Advertiser> adDisabled{Advertiser::FBAd, Advertiser::UnityAd};
  const std::vector<Advertiser> bannerDisabled{Advertiser::FBAd};
  const std::vector<Advertiser> interstitialDisabled{};
  const std::vector<Advertiser> rewardedVideoDisabled{};
  const std::vector<AdPlacement> rewardedVideoPlacements{AdPlacement::Retry};
};

}  // namespace GGame
