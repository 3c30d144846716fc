#pragma once
// NeedLabel: a world label that shows a price or a need (a locked stop's recruiters, a locked building's guards, a
// port part's coins) carries the icon of what it asks for and never shrinks below a legible share of the screen.
#include "engine/render/TextMesh.h"
#include "ui/NextGoal.h"

namespace GGame {

/// Line height of a need as a fraction of the screen's height: about 19 pixels on a 640-pixel-high phone.
inline constexpr float kNeedScreenHeight = 0.03f;

/// Gives the label the icon of `kind` and the legible minimum height, and makes its opening a goal of the pointer.
void MarkNeed(eng::render::TextMesh& label, NeedKind kind);

}  // namespace GGame
