#include "game/rooms/GlassPane.h"

#include "engine/core/GameObject.h"
#include "engine/render/Shapes.h"
#include "game/crowd/GamePerson.h"

namespace GGame {

namespace {
constexpr glm::vec3 kPaneSize{1.0f, 0.06f, 1.2f};
/// A contestant this far under the glass has gone through it.
constexpr float kThroughDepth = 0.25f;
}  // namespace

void GlassPane::Awake() {
  pane_ = eng::render::MakeShape(
      &transform(),
      {.shape = eng::render::Shape::Box, .size = kPaneSize, .color = eng::render::palette::kGlass, .name = "Pane"});
}

bool GlassPane::SomeoneFalling() const {
  const eng::Transform* zone = crowd.Get();
  if (!zone) return false;
  const glm::vec3 at = transform().position();
  // Where first: nearly everyone stands on the glass, and asking what each one is costs more.
  for (const eng::Transform* child : zone->children()) {
    const glm::vec3 p = child->position();
    if (p.y < at.y - kThroughDepth && p.y > 0.0f && glm::abs(p.x - at.x) < kHalfWidth &&
        glm::abs(p.z - at.z) < kHalfWidth && child->gameObject().GetComponent<GamePerson>())
      return true;
  }
  return false;
}

void GlassPane::Update() {
  // One fall can last several frames; `broken` keeps it from starting a second Restore.
  if (broken || !SomeoneFalling()) return;
  broken = true;
  // Only the box is switched off; this behaviour stays active to run Restore.
  if (eng::render::MeshRenderer* glass = pane_.Get()) glass->gameObject().SetActive(false);
  StartRoutine(Restore());
}

eng::Routine GlassPane::Restore() {
  co_await eng::Wait(kRestoreSeconds);
  Mend();
}

// Hiding the island stops the restore: the pane is mended now rather than never.
void GlassPane::OnDisable() {
  if (broken) Mend();
}

void GlassPane::Mend() {
  broken = false;
  if (eng::render::MeshRenderer* glass = pane_.Get()) glass->gameObject().SetActive(true);
}

}  // namespace GGame
