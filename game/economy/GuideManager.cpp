/*
 * Redraws the guide line each frame from the avatar to the target of the current step, with
 * GuideIdx as the index into guides. Current returns the object that MakeCurrent stored, so merely
 * starting a manager does not publish it, and OnDestroy gives up the slot.
 */
#include "game/economy/GuideManager.h"

#include "engine/core/Trace.h"
#include "engine/render/LineRenderer.h"
#include "game/core/PlayerController.h"
#include "game/core/TutorialStep.h"
#include "game/crowd/HirePop.h"
#include "game/crowd/MoneyTable.h"
#include "game/crowd/ZoneContact.h"
#include "game/rooms/WoodenRoomEnter.h"
#include "ui/InstanceSlot.h"

namespace GGame {
namespace {

InstanceSlot<GuideManager>& Slot() {
  static InstanceSlot<GuideManager> slot;
  return slot;
}

}  // namespace

GuideManager* GuideManager::Current() { return Slot().Get(); }

void GuideManager::SetGuideIdx(int step) {
  // Setting the same step again is ignored, so the trace gets one event per change.
  if (step == GuideIdx) return;
  GuideIdx = step;
  eng::Trace::Event("guide", {{"step", step}});
}

void GuideManager::FinishStep1() { SetGuideIdx(TutorialStep::OpenBusStop); }

void GuideManager::ShowLineGuide() {
  if (GuideFinished()) {
    // Deactivating its own object ends the per-frame updates once the tutorial is over.
    gameObject().SetActive(false);
    return;
  }
  eng::render::LineRenderer* line = lineRenderer.Get();
  const eng::Transform* avatar = GameAvatar();
  if (!line || !avatar || GuideIdx < 0 || GuideIdx >= static_cast<int>(guides.size())) return;
  const eng::Transform* target = guides[static_cast<size_t>(GuideIdx)].Get();
  // A step without a target leaves the line's last points in place.
  if (!target) return;
  line->positions = {avatar->position(), target->position()};
}

void GuideManager::ShowLine(bool shown) {
  if (eng::render::LineRenderer* line = lineRenderer.Get()) line->gameObject().SetActive(shown);
}

void GuideManager::MakeCurrent() { Slot().Set(this); }

void GuideManager::Start() { ShowLineGuide(); }

void GuideManager::Update() { ShowLineGuide(); }

void GuideManager::OnDestroy() { Slot().ClearIf(this); }

}  // namespace GGame
