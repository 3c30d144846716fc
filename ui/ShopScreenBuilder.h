#pragma once
// Builds one shop overlay in the interface's style: three tabs ("tab_cars", "tab_colours", "tab_controls"),
// six slots ("slot0".."slot5") over the page area "PageRect", paging points, the buttons "buy", "nomoney",
// "video" and "close", and the controls preview. The pages show the catalogues handed in, which must outlive it.
#include "engine/core/GameObject.h"
#include "ui/UITheme.h"

namespace GGame {

class ShopCars;
class ShopControls;

eng::GameObject& BuildShopScreen(eng::Transform& parent, const UITheme& theme, ShopCars& cars, ShopControls& controls);

}  // namespace GGame
