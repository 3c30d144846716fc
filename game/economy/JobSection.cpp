/*
 * Turns avatar contacts into door calls; only opening asks the tutorial, so leaving closes the
 * panel at any step.
 */
#include "game/economy/JobSection.h"

#include "game/core/HirePanelDoor.h"
#include "game/core/Tutorial.h"
#include "game/crowd/ZoneContact.h"

namespace GGame {

void JobSection::OnTriggerEnter(eng::Collider& other) {
  if (AvatarOf(other) && tutorial_.AllowsHirePanel()) door_.OpenHirePanel();
}

void JobSection::OnTriggerExit(eng::Collider& other) {
  if (AvatarOf(other)) door_.CloseHirePanel();
}

}  // namespace GGame
