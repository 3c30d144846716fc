/*
 * Draws the guide line by polling the tutorial's step every frame, while the line's visibility
 * arrives through an event. Awake subscribes and OnDestroy unsubscribes.
 */
#include "game/economy/GuideManager.h"

#include "engine/render/LineRenderer.h"
#include "game/core/Tutorial.h"
#include "game/crowd/ZoneContact.h"

namespace GGame {

void GuideManager::FinishStep1() { tutorial_.SetStep(TutorialStep::OpenBusStop); }

void GuideManager::ShowLineGuide() {
  if (tutorial_.Finished()) {
    gameObject().SetActive(false);
    return;
  }
  eng::render::LineRenderer* line = lineRenderer.Get();
  const eng::Transform* avatar = GameAvatar();
  const int step = tutorial_.Step();
  // A step with no entry in guides, such as step 3 of three entries, leaves the line's points as
  // they were.
  if (!line || !avatar || step < 0 || step >= static_cast<int>(guides.size())) return;
  const eng::Transform* target = guides[static_cast<size_t>(step)].Get();
  if (!target) return;
  // Both points are rewritten each frame because the avatar moves.
  line->positions = {avatar->position(), target->position()};
}

void GuideManager::ShowLine(bool shown) {
  if (eng::render::LineRenderer* line = lineRenderer.Get()) line->gameObject().SetActive(shown);
}

void GuideManager::Awake() {
  lineSub_ = tutorial_.lineShownChanged.Add([this](bool shown) { ShowLine(shown); });
  ShowLine(tutorial_.LineShown());  // a cue raised before the manager woke
}

void GuideManager::Start() { ShowLineGuide(); }

void GuideManager::Update() { ShowLineGuide(); }

// The handler captures this, so it must not outlive the manager.
void GuideManager::OnDestroy() { tutorial_.lineShownChanged.Remove(lineSub_); }

}  // namespace GGame
