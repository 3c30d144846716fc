#pragma once
// HouseAd: what the desktop ad stand-in shows in place of a network's creative: the game's own name, a line about
// it and its art, marked as an ad. The game sets its look once at start-up; until then a plain panel stands in for
// the art. Nothing here names a class or an adapter: which adapter served stays with the ad object.
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/ui/Sprite.h"

namespace platform {

struct HouseAd {
  std::string name = "Crowd Isles";
  std::string line = "Lead the crowd, open every island";
  std::string mark = "Ad";  ///< the badge that says this is an advertisement
  glm::vec4 accent{0.98f, 0.36f, 0.55f, 1.0f};
  /// The art for an element of `size` canvas units; null draws a panel in the accent colour.
  std::function<eng::ui::SpritePtr(glm::vec2 size)> art;
};

/// The look every desktop ad view uses from now on.
void SetHouseAd(HouseAd look);
const HouseAd& CurrentHouseAd();

}  // namespace platform
