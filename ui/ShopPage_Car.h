#pragma once
// ShopPage_Car: the tab of cars.
#include "game/meta/ShopCars.h"
#include "ui/ShopPage.h"

namespace GGame {

class ShopPage_Car : public ShopPage {
public:
  ShopCars* Data = nullptr;  ///< a process-wide catalogue

  int ItemCount() const override { return Data ? Data->Count() : 0; }
  int GetCurrent() override { return Data ? Data->GetCurrent() : 0; }

protected:
  void Fill(UIShopItem& slot, int idx) override;
};

}  // namespace GGame
