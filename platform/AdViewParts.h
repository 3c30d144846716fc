#pragma once
// Building blocks of the desktop ad views (the full-screen overlay and the banner strip): a canvas of their own
// above the game's interface, flat panels and labels. Sizes are in units of the 1080 x 1920 reference canvas.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace platform {

/// Ad views draw over everything the game shows; the overlay over the banner.
inline constexpr int kBannerSortOrder = 900;
inline constexpr int kOverlaySortOrder = 1000;

/// A screen-filling canvas object kept across scene loads.
eng::GameObject& MakeAdCanvas(std::string name, int sortOrder);
/// Where an element sits: anchors as fractions of the parent; the pivot is the anchors' middle; position and size
/// are the offset and the size beyond the anchors' span.
struct AdPlace {
  glm::vec2 anchorMin{0.0f};
  glm::vec2 anchorMax{1.0f};
  glm::vec2 position{0.0f};
  glm::vec2 size{0.0f};
};

/// A flat rectangle.
eng::ui::Image& MakeAdPanel(eng::Transform& parent, std::string name, const AdPlace& place, glm::vec4 color);
/// A centred label; it lets pointers through.
eng::ui::Text& MakeAdLabel(eng::Transform& parent, std::string name, const AdPlace& place, std::string text,
                           float fontSize, glm::vec4 color = glm::vec4(1.0f));
/// The house ad's art (CurrentHouseAd), sized by `place`; it lets pointers through.
eng::ui::Image& MakeHouseArt(eng::Transform& parent, const AdPlace& place);
/// The badge that marks an ad as one, in the house ad's accent colour.
eng::ui::Image& MakeAdMark(eng::Transform& parent, const AdPlace& place, float fontSize);

}  // namespace platform
