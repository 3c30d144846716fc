/*
 * Moves waiting contestants onto two ladder lanes and hands each its glass round at the top. A
 * seating pass picks a free lane, enters the contestant in that lane's list and chains three
 * walks, to the door, the ladder foot and the ladder top. The list entry is what keeps the lane
 * taken, and the end of the climb removes it.
 */
#include "game/rooms/BridgeGame.h"

#include <algorithm>

#include "game/core/Progression.h"
#include "game/crowd/GamePerson.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "game/rooms/GlassRound.h"

namespace GGame {

namespace {
constexpr glm::vec3 kWorldForward{0.0f, 0.0f, 1.0f};

void FaceWorldForward(GamePerson& person) { person.transform().LookAt(person.transform().position() + kWorldForward); }
}  // namespace

bool BridgeGame::LaneBusy(int lane) const {
  // A contestant removed on its way no longer holds the lane.
  const auto& carried = lane == kLeftLane ? LeftgamePeople : RightgamePeople;
  return std::any_of(carried.begin(), carried.end(), [](const eng::Ref<GamePerson>& p) { return bool(p); });
}

int BridgeGame::GetShape(std::vector<eng::Ref<eng::Transform>>& trans) const {
  if (!LaneBusy(kLeftLane)) {
    trans = LeftLadderPoint;
    return kLeftLane;
  }
  if (!LaneBusy(kRightLane)) {
    trans = RightLadderPoint;
    return kRightLane;
  }
  trans.clear();
  return -1;
}

bool BridgeGame::SeatNext() {
  std::vector<eng::Ref<eng::Transform>> ladder;
  const int lane = GetShape(ladder);
  if (lane < 0 || !QueueWaiting()) return false;
  // Both ladder ends are checked before anyone leaves the queue, so a pass that fails here changes
  // nothing.
  const eng::Transform* foot = ladder.size() > 0 ? ladder[0].Get() : nullptr;
  const eng::Transform* top = ladder.size() > 1 ? ladder[1].Get() : nullptr;
  if (!foot || !top) return false;  // a lane without its ladder carries nobody
  GamePerson* person = TakeFromQueue();
  // Listed before the walk starts, so the pass on the next frame already finds this lane busy and
  // tries the other.
  Lane(lane).push_back(person);
  FaceWorldForward(*person);
  StartWalkIn(*person);
  const eng::Transform* path = EnterPath.Get();
  const glm::vec3 door = path ? path->position() : person->transform().position();
  const glm::vec3 footAt = foot->position();
  const glm::vec3 topAt = top->position();
  // The walks end seconds later, so the callbacks hold references and test them, and take the
  // ladder positions by value.
  eng::Ref<GamePerson> walker = person;
  eng::Ref<BridgeGame> room = this;
  WalkTo(*person, door, [walker, room, footAt, topAt, lane] {
    if (!walker || !room) return;
    walker->transform().LookAt(footAt);
    room->WalkTo(*walker, footAt, [walker, room, topAt, lane] {
      if (!walker || !room) return;
      FaceWorldForward(*walker);
      walker->GameClimb();
      room->WalkTo(*walker, topAt, [walker, room, lane] {
        if (walker && room) room->OnLadderTop(*walker, lane);
      });
    });
  });
  return true;
}

void BridgeGame::OnLadderTop(GamePerson& person, int lane) {
  FaceWorldForward(person);
  person.GameType = GamePersonType::Wooden;
  if (lane == kLeftLane) person.Play(std::make_unique<GlassRound>(LeftRowLeft, LeftRowRight, this));
  else person.Play(std::make_unique<GlassRound>(RightRowLeft, RightRowRight, this));
  auto& carried = Lane(lane);
  // The lane frees only now, so the next contestant can start while this one is on the glass.
  carried.erase(std::remove(carried.begin(), carried.end(), eng::Ref<GamePerson>(&person)), carried.end());
}

}  // namespace GGame
