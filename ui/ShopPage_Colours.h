#pragma once
// ShopPage_Colours: the tab of colours of the car selected on the car page.
#include "game/meta/ShopCars.h"
#include "ui/ShopPage.h"

namespace GGame {

class ShopPage_Car;

class ShopPage_Colours : public ShopPage {
public:
  eng::Ref<ShopPage_Car> PageCar;
  ShopCars* Data = nullptr;              ///< a process-wide catalogue
  ShopCarData* m_ShopCarData = nullptr;  ///< the car whose colours are shown

  int ItemCount() const override;
  /// Takes the car selected on the car page, then returns its current colour.
  int GetCurrent() override;

protected:
  void Fill(UIShopItem& slot, int idx) override;
};

}  // namespace GGame
