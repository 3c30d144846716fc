#include "game/economy/JobSection.h"

#include "game/crowd/ZoneContact.h"
#include "game/economy/HirePop.h"
#include "game/prefabs/CrowdPlacePrefabs.h"
#include "ui/UIManager.h"

namespace GGame {

void JobSection::Start() {
  // The spot makes sure the panel it opens exists; the first spot to start builds it.
  if (UIManager* screens = UIManager::Instance()) MountHirePop(*screens, guide_);
}

bool JobSection::GuideAllowsPanel() {
  if (GuideFinished()) return true;
  const int step = GuideStep();
  return step == 0 || step == 3 || step == 7;
}

void JobSection::OnTriggerEnter(eng::Collider& other) {
  if (!AvatarOf(other) || !GuideAllowsPanel()) return;
  HirePop::HideBanner();
  if (UIManager* screens = UIManager::Instance()) screens->ShowHirePop();
}

void JobSection::OnTriggerExit(eng::Collider& other) {
  if (!AvatarOf(other)) return;
  if (HirePop* panel = HirePop::Current()) panel->gameObject().SetActive(false);
  HirePop::RequireBanner();
}

}  // namespace GGame
