/*
 * Each frame it retries saving first, then compares the wanted state with the message object's own
 * active flag, so label, visibility and trace event change only when that state flips.
 */
#include "ui/UnsavedNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"

namespace GGame {

void UnsavedNotice::Update() {
  eng::PreferenceStore& store = eng::Prefs();
  store.RetrySaving();
  eng::GameObject* shown = message.Get();
  const bool nothing = store.SavesNothing();
  const bool show = nothing || store.HasUnsavedWrites();
  if (!shown || shown->activeSelf() == show) return;
  if (eng::ui::Text* label = text.Get()) label->text = nothing ? savesNothing : waiting;
  shown->SetActive(show);
  eng::Trace::Event("unsaved_notice", {{"shown", show}});
}

}  // namespace GGame
