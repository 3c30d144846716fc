#pragma once
// ShopPage_Controls: the tab of steering controls; it shows the controls preview.
#include "game/meta/ShopControls.h"
#include "ui/ShopPage.h"

namespace GGame {

class ShopPage_Controls : public ShopPage {
public:
  ShopControls* Data = nullptr;  ///< a process-wide catalogue

  int ItemCount() const override { return Data ? Data->Count() : 0; }
  int GetCurrent() override { return Data ? Data->GetCurrent() : 0; }

protected:
  void Fill(UIShopItem& slot, int idx) override;
  bool ShowsControls() const override { return true; }
};

}  // namespace GGame
