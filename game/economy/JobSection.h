#pragma once
// JobSection: the hiring spot. The avatar stepping on it opens the hiring panel (during the tutorial only at the
// steps that hire); stepping off closes it. The door shows and hides the panel and the banner ad with it.
#include "engine/core/Behaviour.h"

namespace GGame {

class Tutorial;
struct HirePanelDoor;

class JobSection : public eng::Behaviour {
public:
  /// tutorial: says when the panel may open; door: opens and closes it. Both outlive the spot.
  JobSection(Tutorial& tutorial, HirePanelDoor& door) : tutorial_(tutorial), door_(door) {}

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

private:
  Tutorial& tutorial_;
  HirePanelDoor& door_;
};

}  // namespace GGame
