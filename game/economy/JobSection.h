#pragma once
// JobSection: the hiring spot. The avatar stepping on it opens the hiring panel (during the tutorial only at
// steps 0, 3 and 7) and hides the banner ad; stepping off closes the panel and asks for the banner again. The
// first spot to start builds the panel into the screen manager when it has none yet (mountPanel: the panel's
// builder lives with the prefabs, above this layer, and AttachHireSpot hands it in).
#include <functional>

#include "engine/core/Behaviour.h"

namespace GGame {

class JobSection : public eng::Behaviour {
public:
  /// mountPanel: builds the hiring panel when the screen manager has none.
  explicit JobSection(std::function<void()> mountPanel) : mountPanel_(std::move(mountPanel)) {}

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

private:
  static bool GuideAllowsPanel();

  std::function<void()> mountPanel_;
};

}  // namespace GGame
