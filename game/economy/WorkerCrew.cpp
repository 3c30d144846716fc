/*
 * Keeps an island staffed by comparing the workers it holds with the model's hired count and
 * creating the difference. Start fills the crew, then a subscription repeats Staff whenever the
 * model reports a change on this island; each new worker is a carrier object with a Worker added
 * and its kind, island and pace set. Update reports working time to the model.
 */
#include "game/economy/WorkerCrew.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Figure.h"
#include "game/core/PlayerController.h"
#include "game/crowd/IslandWorkers.h"
#include "game/crowd/ZoneContact.h"
#include "game/economy/JobSection.h"
#include "game/economy/Worker.h"

namespace GGame {
namespace {

// New workers step out in a short row beside the hiring spot, one world unit apart.
constexpr float kRowStep = 1.0f;
constexpr float kRowOffset = 2.5f;

eng::render::FigureLook LookOf(WorkerKind kind) {
  return kind == WorkerKind::Leader ? eng::render::FigureLook::Guard : eng::render::FigureLook::Recruiter;
}

}  // namespace

void WorkerCrew::Start() {
  if (!home)
    if (JobSection* spot = gameObject().GetComponentInChildren<JobSection>(true)) home = &spot->transform();
  Staff();
  hireSub_ = model_.changed.Add([this](int hiredOn) {
    if (hiredOn == island) Staff();
  });
}

void WorkerCrew::OnDestroy() { model_.changed.Remove(hireSub_); }

void WorkerCrew::Update() {
  // Adds the frame time once per island, whatever the number of workers.
  if (!workers.empty()) model_.Worked(island, static_cast<float>(eng::Time::deltaTime()));
}

int WorkerCrew::Has(WorkerKind kind) const {
  return static_cast<int>(std::count_if(workers.begin(), workers.end(),
                                        [kind](const eng::Ref<Worker>& w) { return w && w->kind == kind; }));
}

// Dead references go first so that they do not count towards row places and numbers. The crew is
// only topped up here: with 1 leader held and 3 hired, two are added.
void WorkerCrew::Staff() {
  std::erase_if(workers, [](const eng::Ref<Worker>& w) { return !w; });
  for (WorkerKind kind : {WorkerKind::Leader, WorkerKind::Collector})
    for (int n = Has(kind); n < IslandWorkers::Count(island, kind); ++n) Add(kind);
}

void WorkerCrew::Add(WorkerKind kind) {
  PlayerController* carrier = CreateWorkerCarrier(&transform(), links_, kWorkerTag, LookOf(kind));
  carrier->gameObject().name = IslandWorkers::KindName(kind);
  // On island 2 with three workers held, the next gets 2 * 1000 + 3 + 1 = 2004.
  carrier->carrierNumber = island * kNumbersPerIsland + static_cast<int>(workers.size()) + 1;
  carrier->Clear(island - 1);  // far followers walk on this island
  const glm::vec3 from = home ? home->position() : transform().position();
  // The first worker steps out 2.5 units along x, the second 3.5.
  carrier->transform().setPosition(from + glm::vec3(kRowOffset + kRowStep * static_cast<float>(workers.size()), 0, 0));
  auto* worker = carrier->gameObject().AddComponent<Worker>(model_);
  worker->kind = kind;
  worker->island = island;
  worker->pace = IslandWorkers::Pace(island);
  worker->carrier = carrier;
  workers.emplace_back(worker);
}

WorkerCrew* AttachWorkerCrew(eng::GameObject& islandRoot, int island, IslandWorkers& model, const AvatarLinks& links) {
  auto* crew = islandRoot.AddComponent<WorkerCrew>(model, links);
  crew->island = island;
  return crew;
}

}  // namespace GGame
