/*
 * Turns a plain text label into a need label by setting its icon, size and rank, then adding a
 * goal that points back to it.
 */
#include "prefabs/NeedLabel.h"

#include "engine/core/GameObject.h"
#include "game/core/LabelRank.h"
#include "ui/SpriteArt.h"

namespace GGame {

void MarkNeed(eng::render::TextMesh& label, NeedKind kind) {
  static const char* const kIcons[] = {"icon_recruiter", "icon_guard", "icon_cash"};
  // Indexed by the kind's value, so the order must follow the enum's.
  label.icon = MakeSprite(kIcons[static_cast<int>(kind)], glm::vec2(96.0f));
  label.minScreenHeight = kNeedScreenHeight;
  label.priority = kNeedRank;
  auto* goal = label.gameObject().AddComponent<GoalTarget>();
  goal->kind = kind;
  goal->label = &label;
}

}  // namespace GGame
