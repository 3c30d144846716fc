/*
 * Turns a purchase into a unit in the scene: HasRoom tells whether the avatar can take one more,
 * and Join makes the unit and hands it over.
 */
#include "prefabs/HiredUnits.h"

#include "engine/core/GameObject.h"
#include "game/core/Hiring.h"
#include "game/core/PlayerController.h"
#include "game/crowd/Recruiter.h"
#include "prefabs/PersonPrefabs.h"

namespace GGame {

HiredUnits::HiredUnits() : recruiter(RecruiterPrefab()), guard(GuardPrefab()) {}

bool HiredUnits::HasRoom() const {
  const PlayerController* body = avatar.Get();
  return body && body->GetPerSonIdx() >= 0 && body->GetRecuPerSonIdx() >= 0;
}

// Does nothing without a template, an avatar or a made object. The unit learns its price before
// the avatar receives it.
void HiredUnits::Join(HireKind kind, int price, Hiring& hiring) {
  const Prefab& make = kind == HireKind::Recruiter ? recruiter : guard;
  PlayerController* body = avatar.Get();
  eng::GameObject* made = make && body ? make(nullptr) : nullptr;
  if (!made) return;
  made->transform().setPosition(body->transform().position());
  if (auto* unit = made->GetComponent<Recruiter>()) {
    unit->InitRe(hiring, kind, price);
    body->AddHiredUnit(*unit);
  }
}

}  // namespace GGame
