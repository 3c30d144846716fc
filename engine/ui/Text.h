#pragma once
// Text: a string drawn in the UI font. Rich-text tags (<color=...>, <b>, <i>, <size=...>) stay in the string;
// the renderer interprets them, layout measures the stripped text.
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace eng::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text final : public Graphic {
public:
  std::string text;
  float fontSize = 40.0f;  ///< canvas units per line of type
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool supportRichText = true;

  /// Labels let pointers through to what they sit on unless a screen asks otherwise.
  Text() { raycastTarget = false; }

  /// The string as shown: tags removed when rich text is on.
  std::string VisibleText() const;
  /// Estimated width of the longest line in canvas units (average glyph advance of the UI font).
  float preferredWidth() const;
  /// Estimated height of all lines in canvas units.
  float preferredHeight() const;
};

/// Removes rich-text tags; text that only looks like a tag (an unknown name, no closing '>') is kept.
std::string StripRichText(std::string_view s);

}  // namespace eng::ui
