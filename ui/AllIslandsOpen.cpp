/*
 * Each frame it waits for every island to be open, shows the banner once, times it on the unscaled
 * clock and then disables itself.
 */
#include "ui/AllIslandsOpen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/AttrValue.h"
#include "game/core/Progression.h"

namespace GGame {

void AllIslandsOpen::Update() {
  eng::GameObject* shown = banner.Get();
  if (!shown) return;
  if (shownFor_ < 0.0f) {
    if (!EveryIslandOpen()) return;
    if (eng::Prefs().GetInt(kShownKey, 0) != 0) {
      setEnabled(false);
      return;
    }
    // Written before the banner shows, so the next check finds the moment already used.
    eng::Prefs().SetInt(kShownKey, 1);
    eng::Trace::Event("all_islands_open");
    shown->SetActive(true);
    shownFor_ = 0.0f;
    return;
  }
  shownFor_ += static_cast<float>(eng::Time::unscaledDeltaTime());
  if (shownFor_ < kShowSeconds) return;
  shown->SetActive(false);
  setEnabled(false);
}

}  // namespace GGame
