#pragma once
// UIShopItem: one of the shop's six slots. It shows a catalogue item (a car, a colour of a car or a control):
// icon, current marker, selection frame, lock and video badge with its "watched/needed" count. Selecting it sets
// the shop's buttons (buy, no money, video); the screen's buy and video buttons act on the selected slot.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/ShopCars.h"
#include "game/meta/ShopControls.h"
#include "ui/UIScreen.h"

namespace GGame {

class ShopPage;

class UIShopItem : public UIScreen {
public:
  static constexpr const char* kVideoCountFormat = "{}/{}";

  eng::Ref<eng::ui::Image> Icon;
  eng::Ref<eng::GameObject> SelectFrame;
  eng::Ref<eng::GameObject> CurrentIcon;
  eng::Ref<eng::GameObject> Ad;
  eng::Ref<eng::GameObject> Lock;
  eng::Ref<eng::ui::Text> AdText;
  // The catalogues live for the whole process, so the slot keeps plain pointers into them.
  ShopCars* m_ShopCars = nullptr;
  ShopCarData* m_ShopCarData = nullptr;
  ShopControls* m_ShopControls = nullptr;
  ShopControlData* m_ShopControlData = nullptr;
  ShopColourData* m_ShopColourData = nullptr;
  ShopType m_type = ShopType::Car;
  eng::Ref<ShopPage> m_page;
  ShopItemData* m_ShopItemData = nullptr;
  bool IsSelect = false;
  ShopData* m_ShopData = nullptr;

  void SetData(ShopCars& cars, ShopCarData& car);
  void SetData(ShopControls& controls, ShopControlData& control);
  void SetData(ShopCars& cars, ShopCarData& car, ShopColourData& colour);
  void Refresh();
  /// The current marker.
  void SetCurrent(bool b);
  /// Makes the item current in its catalogue (a colour on its car) and refreshes every slot's marker.
  void SetCurrent(int idx);
  void RefreshCurrent();
  void SetSelect(bool sel);
  void SetLock(bool b);
  void OnClick();
  /// Buys the item with "Coins"; nothing for an unlocked or video item or without enough coins.
  void Buy();
  /// Asks for a rewarded video towards a locked video item.
  void WatchVideo();

private:
  void SetIcon(const std::string& sprite, glm::vec4 tint);
  /// Unlocked: hide the lock, make it current, hide the shop's three buttons.
  void Unlocked();
  void ReportGot(bool byVideo) const;
  void HideShopButtons() const;
};

}  // namespace GGame
