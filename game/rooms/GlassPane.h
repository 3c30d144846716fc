#pragma once
// GlassPane: the look of one glass pane of the bridge. It shatters when a contestant drops through it (below the
// pane inside its outline) and a new pane slides in a little later; hiding the island meanwhile puts it back at
// once, so a pane is whole whenever its island is shown again.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng::render {
class MeshRenderer;
}

namespace GGame {

class GlassPane : public eng::Behaviour {
public:
  static constexpr float kHalfWidth = 0.5f;
  static constexpr float kRestoreSeconds = 2.0f;

  /// Where the bridge's contestants live (the room's entry zone); panes only watch its children.
  eng::Ref<eng::Transform> crowd;
  bool broken = false;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

private:
  bool SomeoneFalling() const;
  eng::Routine Restore();
  void Mend();

  eng::Ref<eng::render::MeshRenderer> pane_;
};

}  // namespace GGame
