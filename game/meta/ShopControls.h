#pragma once
// ShopControls: the catalogue of steering controls; its saved state lives under "ShopControls".
#include <vector>

#include "game/meta/ShopData.h"
#include "game/meta/ShopItemData.h"

namespace GGame {

class ShopControls : public ShopData {
public:
  static constexpr const char* kName = "ShopControls";

  std::vector<ShopControlData> DataList;

  int Count() const override { return static_cast<int>(DataList.size()); }
  const char* Name() const { return kName; }
  void Init() override;
  void Save() override;
  void SetCurrent(int idx) override { MarkUsed(DataList, idx); }
  int GetCurrent() const { return FirstUsed(DataList); }
  /// The current control; null for an empty catalogue.
  const ShopControlData* GetCurrentData() const;
};

}  // namespace GGame
