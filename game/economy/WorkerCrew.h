#pragma once
// WorkerCrew: the workers of one island, on the island's root. It keeps as many workers walking as the model says
// the island has hired, each new one stepping out at the hiring spot, and tells the model how long the island's
// workers worked. As a child of the island it is idle while the island is hidden, and so are its workers.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "framework/Delegate.h"
#include "game/core/AvatarPrefab.h"
#include "game/crowd/WorkerRules.h"

namespace GGame {

class IslandWorkers;
class Worker;

class WorkerCrew : public eng::Behaviour {
public:
  /// Worker numbers of island n start here, so every carrier of the game has its own.
  static constexpr int kNumbersPerIsland = 1000;

  /// model: the hired counts it follows; links: what the workers' carriers call upward.
  WorkerCrew(IslandWorkers& model, const AvatarLinks& links) : model_(model), links_(links) {}

  int island = 1;                 ///< its island's number
  eng::Ref<eng::Transform> home;  ///< where new workers step out (the hiring spot); null: the island's root
  std::vector<eng::Ref<Worker>> workers;

  /// Adds the workers the model has and the crew has not yet.
  void Staff();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  void Add(WorkerKind kind);
  int Has(WorkerKind kind) const;

  IslandWorkers& model_;
  AvatarLinks links_;
  SubscriptionId hireSub_ = 0;
};

/// Puts a crew on an island root for island number `island`.
WorkerCrew* AttachWorkerCrew(eng::GameObject& islandRoot, int island, IslandWorkers& model, const AvatarLinks& links);

}  // namespace GGame
