/*
 * Runs the life of one show request as routines on the Ads component. ReqNextAd schedules Step,
 * which advances the index and asks that entry's adapter; the adapter answers by calling ReqNextAd
 * again or by reporting success. Running out of entries or a success leads to OnFinished, which
 * schedules Report to release the task from Ads and run the callback.
 */
#include "ads/AdTask.h"

#include <exception>

#include "ads/AdBase.h"
#include "ads/Ads.h"
#include "ads/Logger.h"
#include "engine/core/Trace.h"

namespace GGame {

AdTask::AdTask(GGame::AdType type, AdPlacement placement, std::shared_ptr<AdShowList> list, AdCallback callback)
    : AdType(type), Placement(placement), Callback(std::move(callback)), AdList(std::move(list)) {}

void AdTask::ReqNextAd() {
  // The task must be owned by a shared_ptr for shared_from_this to work. Without an Ads instance
  // nothing is scheduled.
  if (Ads* ads = Ads::Instance()) ads->StartRoutine(Step(shared_from_this()));
}

eng::Routine AdTask::Step(std::shared_ptr<AdTask> self) {
  (void)self;  // the routine's copy keeps the task alive while it waits
  co_await eng::NextFrame();
  // The index starts at -1, so the first step asks entry 0. With two entries, a third step reaches
  // 2 and reports failure; an empty list fails on the first step.
  ++CurrentAdIdx;
  if (CurrentAdIdx >= static_cast<int>(AdList->size())) {
    OnFinished(false, false, Advertiser::AdMob);
    co_return;
  }
  Current = (*AdList)[CurrentAdIdx];
  AskAdapter();
  co_await eng::NextFrame();
}

void AdTask::AskAdapter() {
  AdBase& adapter = *Current->AdBase;
  // Adapters may store this pointer and answer many frames later.
  auto self = shared_from_this();
  switch (AdType) {
    case AdType::Banner: adapter.ShowBanner(self, Current->IdIdx); break;
    case AdType::BigBanner: adapter.ShowBigBanner(self); break;
    case AdType::Interstitial: adapter.ShowInterstitial(self, Current->IdIdx); break;
    case AdType::RewardedVideo: adapter.ShowRewardedVideo(self, Current->IdIdx); break;
    case AdType::RewardedInterstitial: adapter.ShowRewardedInterstitialAd(self, Current->IdIdx); break;
  }
}

void AdTask::OnAdCompletedSuccess(Advertiser ad) { OnFinished(true, false, ad); }

void AdTask::OnAdCompletedSuccess(bool isRewarded, Advertiser ad) { OnFinished(true, isRewarded, ad); }

void AdTask::OnFinished(bool isReqSucc, bool isRewarded, Advertiser ad) {
  if (m_finished) return;
  // Set here rather than in Report, so a second report within the same frame is dropped too.
  m_finished = true;
  if (Ads* ads = Ads::Instance()) ads->StartRoutine(Report(shared_from_this(), isReqSucc, isRewarded, ad));
}

eng::Routine AdTask::Report(std::shared_ptr<AdTask> self, bool isReqSucc, bool isRewarded, Advertiser ad) {
  (void)self;  // the routine's copy keeps the task alive while it waits
  co_await eng::NextFrame();
  // Ads lets go of the task before the callback runs, so the callback already sees it removed; the
  // routine's copy keeps it alive.
  if (Ads* ads = Ads::Instance()) ads->OnTaskCompleted(*this);
  Deliver(isReqSucc, isRewarded, ad);
  co_await eng::NextFrame();
}

void AdTask::Deliver(bool isReqSucc, bool isRewarded, Advertiser ad) {
  // Traced even without a callback. The unit is -1 on failure, otherwise the index of the entry
  // that served.
  eng::Trace::Event("ad", {{"format", AdTypeName(AdType)},
                           {"placement", AdPlacementName(Placement)},
                           {"ok", isReqSucc},
                           {"rewarded", isRewarded},
                           {"advertiser", AdvertiserName(ad)},
                           {"unit", Current && isReqSucc ? Current->IdIdx : -1},
                           {"order", DescribeList(*AdList)}});
  if (!Callback) return;
  // An exception from the caller's code is logged and stops here instead of escaping into the
  // routine.
  try {
    Callback(isReqSucc, isRewarded, ad);
  } catch (const std::exception& e) {
    Logger::LogWarning(std::string("ad callback failed: ") + e.what());
  } catch (...) {
    Logger::LogWarning("ad callback failed with an unknown exception");
  }
}

std::string DescribeList(const AdShowList& list) {
  std::string out;
  for (const auto& show : list) {
    if (!out.empty()) out += ',';
    out += std::string(AdvertiserName(show->AdBase->Advertiser())) + "_" + std::to_string(show->IdIdx);
  }
  return out;
}

}  // namespace GGame
