#pragma once
// AdBase: an ad network adapter of the mediation core. Every Show* operation must, now or later, call exactly one
// of task->ReqNextAd() (cannot serve) or task->OnAdCompletedSuccess(...); the returned bool is informational.
#include <memory>

#include "ads/AdTask.h"

namespace GGame {

class Ads;

class AdBase {
public:
  virtual ~AdBase() = default;

  virtual GGame::Advertiser Advertiser() const = 0;
  /// Fills the adapter's unit identifiers.
  virtual void InitSdkParams() = 0;
  /// Starts the ad network SDK and preloads; run as a routine on the Ads component.
  virtual eng::Routine Init() = 0;
  virtual void BeforeResetInterstitialIds(int /*param*/) {}
  virtual void ResetInterstitialIds(int /*param*/) {}
  virtual bool IsBigBannerReady() { return false; }
  virtual bool ShowBigBanner(std::shared_ptr<AdTask> task) { return Refuse(task); }
  virtual void HideBigBanner() {}
  virtual bool ShowBanner(std::shared_ptr<AdTask> task, int /*idIdx*/) { return Refuse(task); }
  virtual void HideBanner() {}
  virtual bool ShowInterstitial(std::shared_ptr<AdTask> task, int /*idIdx*/) { return Refuse(task); }
  virtual bool ShowRewardedVideo(std::shared_ptr<AdTask> task, int /*idIdx*/) { return Refuse(task); }
  virtual bool IsRewardedVideoReady(AdPlacement /*placement*/) { return false; }
  /// Starts loading a rewarded video for the placement unless one is loaded already.
  virtual void LoadRewardedVideo(AdPlacement /*placement*/) {}
  virtual bool ShowRewardedInterstitialAd(std::shared_ptr<AdTask> task, int /*idIdx*/) { return Refuse(task); }
  virtual bool IsRewardedInterstitialReady(AdPlacement /*placement*/) { return false; }
  virtual void OnDestroy() {}

private:
  static bool Refuse(const std::shared_ptr<AdTask>& task) {
    if (task) task->ReqNextAd();
    return false;
  }
};

}  // namespace GGame
