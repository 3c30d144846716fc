#pragma once
// JobSection: the hiring spot. The avatar stepping on it opens the hiring panel (during the tutorial only at
// steps 0, 3 and 7) and hides the banner ad; stepping off closes the panel and asks for the banner again. The
// first spot to start builds the panel into the screen manager when it has none yet.
#include "engine/core/Behaviour.h"
#include "game/economy/HireGuide.h"

namespace GGame {

class JobSection : public eng::Behaviour {
public:
  /// guide: the tutorial step the panel this spot builds reads.
  explicit JobSection(HireGuide& guide) : guide_(guide) {}

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

private:
  static bool GuideAllowsPanel();

  HireGuide& guide_;
};

}  // namespace GGame
