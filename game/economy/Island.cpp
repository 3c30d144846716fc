/*
 * Opens the island's barriers as progress allows and puts the avatar at its arrival points. Start
 * and every openings change run the same two checks, which can repeat freely because they only
 * show the bridge and switch walls off.
 */
#include "game/economy/Island.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GamePlay.h"
#include "game/core/PlayerController.h"
#include "game/crowd/BusStop.h"
#include "game/crowd/Dorm.h"
#include "game/crowd/IslandOpenings.h"
#include "game/crowd/ZoneContact.h"
#include "game/economy/UnlockPort.h"
#include "game/rooms/DalgonaRoom.h"

namespace GGame {

void Island::Start() {
  following_ = openings_.changed.Add([this](int) {
    OpenWay();
    OpenPort();
  });
  // Progress reached before this start raises no new change, so both checks also run once here.
  OpenWay();
  OpenPort();
}

void Island::OnDestroy() { openings_.changed.Remove(following_); }

void Island::OpenWay() {
  // WayOpen takes the island number, so islandIdx 0 asks about island 1.
  if (!IslandOpenings::WayOpen(islandIdx + 1)) return;
  SetShown(BridgeNextIs, true);
  Open(boxes);
}

bool Island::PortPaid() const {
  // Without this an island with no ports would fall through the loop and count as paid.
  if (ports.empty()) return false;
  // An empty reference counts as unpaid and keeps the port walls closed.
  for (const auto& port : ports)
    if (const UnlockPort* part = port.Get(); !part || !part->Paid()) return false;
  return true;
}

bool Island::OpenPort() {
  if (!PortPaid()) return false;
  Open(portWalls);
  return true;
}

void Island::Unlock() {
  if (BusStop* stop = UnlockBustop.Get()) stop->Init();
  if (Dorm* dorm = UnlockDorm.Get()) dorm->Init();
  if (DalgonaRoom* room = UnlockDal.Get()) room->Init();
}

void Island::Init() { PlaceAvatar(StartPos); }

void Island::InitBack() { PlaceAvatar(BackPos); }

void Island::Open(std::vector<eng::Ref<eng::BoxCollider>>& walls) {
  for (const auto& wall : walls)
    if (eng::BoxCollider* box = wall.Get()) box->setEnabled(false);
}

void Island::PlaceAvatar(glm::vec3 at) {
  GamePlay* game = GamePlay::Instance();
  PlayerController* avatar = game ? game->player.Get() : nullptr;
  if (!avatar) return;
  avatar->transform().setPosition(at);
  // The rigidbody gets the same point as the transform, so physics and picture agree on the
  // avatar's place.
  if (eng::Rigidbody* body = avatar->rigi.Get()) body->MovePosition(at);
}

}  // namespace GGame
