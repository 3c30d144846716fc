/*
 * Recomputes each island's counters from the flags of its buildings and overwrites those that
 * differ. Count gathers the totals for one island, and Settle compares each with its stored
 * counter. The flags are taken as the truth and are never written here.
 */
#include "game/economy/ProgressRepair.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/Progression.h"
#include "game/crowd/BusStop.h"
#include "game/crowd/Dorm.h"
#include "game/economy/Island.h"
#include "game/economy/IslandMan.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "game/rooms/GameRoom.h"

namespace GGame {
namespace {

/// What one island's open buildings make of its counters.
struct Derived {
  int opened = 0;
  int recruiters = 0;
  int guards = 0;
};

bool Open(const BoolAttrValue* flag) { return flag && flag->Value(); }

// Two open stops needing 2 and 3 and one open dorm needing 4 give opened 3, recruiters 5 and
// guards 4. The searches pass true to take in inactive objects, since islands other than the
// current one are inactive.
Derived Count(const Island& island) {
  Derived d;
  const eng::GameObject& root = island.gameObject();
  for (const BusStop* stop : root.GetComponentsInChildren<BusStop>(true))
    if (Open(OpeningFlag(OpeningKind::BusStop, stop->BusStopIdx))) ++d.opened, d.recruiters += stop->NumNeed;
  for (const Dorm* dorm : root.GetComponentsInChildren<Dorm>(true))
    if (Open(OpeningFlag(OpeningKind::Dorm, dorm->idx))) ++d.opened, d.guards += dorm->NumNeed;
  for (const GameRoom* room : root.GetComponentsInChildren<GameRoom>(true))
    if (Open(room->Flag())) ++d.opened, d.guards += room->NumNeed;
  return d;
}

// A null counter is skipped and an equal one is not written.
void Settle(IntAttrValue* counter, int derived) {
  if (!counter || counter->Value() == derived) return;
  spdlog::warn("profile: {} was {} but the open buildings make it {}; repaired", counter->Name, counter->Value(),
               derived);
  counter->SetValue(derived);
}

}  // namespace

void RepairProgress(const IslandMan& islands) {
  User& u = Game::User();
  // Repairs to all islands go into one transaction, so they are stored together.
  eng::PreferenceTransaction together(eng::Prefs());
  for (int index = 0; index < u.IslandCount(); ++index) {
    const Island* island = islands.At(index);
    if (!island) continue;
    const Derived d = Count(*island);
    // An island whose openings count toward no counter (the last one) keeps its counter as it is.
    if (Rules().Counts(index + 1)) Settle(u.UnlockIslandCount(index), d.opened);
    Settle(u.RecruiterIdx(index), d.recruiters);
    Settle(u.GuradIdx(index), d.guards);
  }
}

}  // namespace GGame
