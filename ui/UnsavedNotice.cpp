/*
 * Makes the message follow the store's waiting writes. The retry comes first, so a save that
 * succeeds can hide it in the same frame.
 */
#include "ui/UnsavedNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/prefs/PreferenceStore.h"

namespace GGame {

void UnsavedNotice::Update() {
  eng::PreferenceStore& store = eng::Prefs();
  store.RetrySaving();
  eng::GameObject* shown = message.Get();
  const bool waiting = store.HasUnsavedWrites();
  if (!shown || shown->activeSelf() == waiting) return;
  shown->SetActive(waiting);
  eng::Trace::Event("unsaved_notice", {{"shown", waiting}});
}

}  // namespace GGame
