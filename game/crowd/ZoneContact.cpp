/*
 * Resolves what touched a zone to the player controller behind it, by tag first and then by
 * searching up the hierarchy, and offers null-tolerant helpers for showing scene objects.
 */
#include "game/crowd/ZoneContact.h"

#include "engine/physics/Collider.h"
#include "game/core/GamePlay.h"
#include "game/core/PlayerController.h"

namespace GGame {

PlayerController* AvatarOf(eng::Collider& other) {
  if (!other.gameObject().CompareTag(PlayerController::kTag)) return nullptr;
  return other.gameObject().GetComponentInParent<PlayerController>();
}

PlayerController* CarrierOf(eng::Collider& other) {
  if (!other.gameObject().CompareTag(PlayerController::kTag) && !other.gameObject().CompareTag(kWorkerTag))
    return nullptr;
  return other.gameObject().GetComponentInParent<PlayerController>();
}

std::string HandOverRoutine(std::string_view routine, const PlayerController& carrier) {
  std::string name(routine);
  // Number 0 keeps the plain name; for carrier 2 a routine "Give" becomes "Give#2".
  if (carrier.carrierNumber != 0) name += "#" + std::to_string(carrier.carrierNumber);
  return name;
}

eng::Transform* GameAvatar() {
  GamePlay* controller = GamePlay::Instance();
  PlayerController* avatar = controller ? controller->player.Get() : nullptr;
  return avatar ? &avatar->transform() : nullptr;
}

void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
  // Compares the object's own flag, not its parents', so repeating a call with the same value does
  // not reach SetActive.
  if (eng::GameObject* o = object.Get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

bool Shown(const eng::Ref<eng::GameObject>& object) {
  const eng::GameObject* o = object.Get();
  return o && o->activeSelf();
}

}  // namespace GGame
