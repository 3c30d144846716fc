/*
 * Stopping and resuming hang on the object's lifetime, so the tap only destroys it.
 */
#include "ui/PausedScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace GGame {

void PausedScreen::Start() { eng::Time::setTimeScale(0.0f); }

void PausedScreen::OnDestroy() {
  // Sets 1 outright; no earlier scale is remembered.
  eng::Time::setTimeScale(1.0f);
  UISingletonScreen::OnDestroy();
}

void PausedScreen::OnPointerClick(const eng::ui::PointerEventData&) { eng::Destroy(gameObject()); }

}  // namespace GGame
