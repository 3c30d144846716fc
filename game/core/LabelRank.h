#pragma once
// LabelRank: which world label keeps its place where labels meet on screen (higher wins; the lesser moves a line
// or is not drawn), and the smallest share of the screen's height any label is drawn at.

namespace GGame {

enum LabelRank : int {
  kCounterRank = 0,  ///< counts and totals (a dorm's people, a table's cash)
  kNeedRank = 2,     ///< what an opening asks for, a port's price
  kStateRank = 3,    ///< "FULL"
  kAvatarRank = 4,   ///< the avatar's crowd count
};

/// Line height of every world label at least: about 12 pixels on a 640-pixel-high phone.
inline constexpr float kLabelScreenHeight = 0.019f;

}  // namespace GGame
