#pragma once
// ShopScreen: the shop overlay with its tabs (cars, colours, controls), six item slots, paging points, the buy,
// no-money and video buttons and the controls preview. It opens on its first page; a swipe across the page area
// (more than a tenth of the screen) turns the page, right going back. It closes by destroying itself.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIScreen.h"

namespace GGame {

class ShopControlData;
class ShopPage;
class UIShopItem;

/// The end of a touch, with where it came down; positions in canvas reference units.
struct ShopFinger {
  glm::vec2 StartScreenPosition{0.0f};
  glm::vec2 ScreenPosition{0.0f};
};

class ShopScreen : public UIScreen {
public:
  static constexpr const char* kControlsParam = "page_controls";
  static constexpr float kSwipeThreshold = 0.1f;  ///< fraction of the screen

  eng::Ref<eng::Animator> Anim;
  eng::Ref<eng::GameObject> SteerWheelPreview;
  eng::Ref<eng::GameObject> GearPreview;
  eng::Ref<eng::ui::RectTransform> PageRect;
  eng::Ref<eng::ui::Image> GearRailImg;
  eng::Ref<eng::ui::Image> GearStickImg;
  eng::Ref<eng::ui::Image> SteerWheelImg;
  std::vector<eng::Ref<ShopPage>> Pages;  ///< element 0 is shown first
  eng::Ref<ShopPage> m_currentPage;
  std::vector<glm::vec4> TabBgColors;  ///< 0: active tab, 1: inactive tab
  eng::Ref<eng::ui::Text> Title;
  std::vector<eng::Ref<UIShopItem>> ShopItems;
  std::vector<eng::Ref<eng::GameObject>> PagePoints;
  std::vector<eng::Ref<eng::GameObject>> PageSelectPoints;
  eng::Ref<eng::ui::Button> BtnBuy;
  eng::Ref<eng::ui::Button> BtnBuyNoMoney;
  eng::Ref<eng::ui::Button> BtnVideo;
  std::vector<eng::Ref<eng::ui::Text>> BtnBuyCoinTexts;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetPage(ShopPage* page);
  void ShowControlsPreview() { SetControlsPreview(true); }
  void HideControlsPreview() { SetControlsPreview(false); }
  /// Puts a control's sprites on the preview images.
  void ShowControlSprites(const ShopControlData& control);
  void OnFingerUp(const ShopFinger& finger);
  void OnClickBuy();
  void OnClickWatchVideo();
  void OnClickClose();

private:
  void SetControlsPreview(bool shown);
  UIShopItem* FirstSelected() const;

  int m_inputHook = 0;
  std::vector<std::pair<int, glm::vec2>> m_downs;  // pointer id -> where it came down
};

}  // namespace GGame
