#pragma once
// AdTask: one show request in flight. It walks an order list one entry per frame, asking each entry's adapter to
// show; the adapter answers, now or later, with exactly one of ReqNextAd (try the next entry) or
// OnAdCompletedSuccess. The outcome reaches the caller's callback one frame after the report, and only once:
// a second report is dropped. Every outcome is also written to the game trace as an "ad" event.
#include <memory>
#include <vector>

#include "analytics/AdTypes.h"
#include "engine/core/Routine.h"

namespace GGame {

class AdBase;

/// One entry of an order list.
struct AdShow {
  GGame::AdBase* AdBase = nullptr;  // never null in a list; adapters live as long as the Ads component
  int IdIdx = 0;                    // 0-based unit index inside the adapter's unit list for the format
};
using AdShowList = std::vector<std::shared_ptr<AdShow>>;

class AdTask : public std::enable_shared_from_this<AdTask> {
public:
  AdTask(GGame::AdType type, AdPlacement placement, std::shared_ptr<AdShowList> list, AdCallback callback);

  std::shared_ptr<AdShow> Current;
  const GGame::AdType AdType;
  const AdPlacement Placement;
  AdCallback Callback;
  std::shared_ptr<AdShowList> AdList;
  int CurrentAdIdx = -1;
  bool HasReward = false;
  bool IsFinished() const { return m_finished; }

  /// Starts the walk, or moves on to the next entry (one frame later).
  void ReqNextAd();
  /// The ad finished: reports (true, false, ad).
  void OnAdCompletedSuccess(Advertiser ad);
  /// The rewarded ad finished: reports (true, isRewarded, ad).
  void OnAdCompletedSuccess(bool isRewarded, Advertiser ad);
  /// Reports any outcome; only the first report of a task counts.
  void OnFinished(bool isReqSucc, bool isRewarded, Advertiser ad);

private:
  eng::Routine Step(std::shared_ptr<AdTask> self);
  eng::Routine Report(std::shared_ptr<AdTask> self, bool isReqSucc, bool isRewarded, Advertiser ad);
  void AskAdapter();
  void Deliver(bool isReqSucc, bool isRewarded, Advertiser ad);
  bool m_finished = false;
};

/// "AdMob_0,AdMob_1": each entry as advertiser name and unit index.
std::string DescribeList(const AdShowList& list);

}  // namespace GGame
