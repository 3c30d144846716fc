#include "game/economy/JobSection.h"

#include "game/core/TutorialStep.h"
#include "game/crowd/HirePop.h"
#include "game/crowd/ZoneContact.h"
#include "ui/UIManager.h"

namespace GGame {

void JobSection::Start() {
  // The spot makes sure the panel it opens exists; the first spot to start builds it.
  mountPanel_();
}

bool JobSection::GuideAllowsPanel() {
  if (GuideFinished()) return true;
  const int step = GuideStep();
  return step == TutorialStep::HireRecruiters || step == TutorialStep::HireGuards ||
         step == TutorialStep::HireMoreGuards;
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
