#pragma once
// ShopPage: one tab of the shop. It shows six catalogue items at a time in the screen's slots, starting at
// itemStartIdx, and remembers the catalogue index of the selected item. The three kinds (cars, colours of the
// selected car, controls) only say how many items there are, which is current and what fills a slot.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

namespace GGame {

class ShopScreen;
class UIShopItem;

class ShopPage : public eng::Behaviour {
public:
  static constexpr int kPageSize = 6;

  std::string Name;  ///< tab title
  eng::Ref<eng::ui::Image> TabBg;
  eng::Ref<ShopScreen> Shop;
  int SelectedItemIdx = -1;  ///< catalogue index of the selected item
  int itemStartIdx = 0;      ///< catalogue index shown in slot 0

  virtual int ItemCount() const { return 0; }
  virtual int GetCurrent() { return 0; }
  virtual void SetActive();
  virtual void SetInactive();
  /// Shows the slots that have an item and gives each its item; hides the rest.
  virtual void RefreshPage();
  virtual void LastPage();
  virtual void NextPage();

  void OnClickTab();
  void RefreshSelectPoint();
  /// Selects the tapped slot, deselects the others.
  void OnSelect(UIShopItem& item);
  /// Every slot refreshes its current marker.
  void RefreshCurrent();

protected:
  /// Gives slot the catalogue item idx (below ItemCount()).
  virtual void Fill(UIShopItem&, int) {}
  /// The controls page shows the controls preview; the others hide it.
  virtual bool ShowsControls() const { return false; }
};

}  // namespace GGame
