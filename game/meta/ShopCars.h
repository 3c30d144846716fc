#pragma once
// ShopCars: the car catalogue. Init() reads the saved state under "ShopCars" over the editor values; the current
// car is mirrored into the profile's "PlayerSkin".
#include <string>
#include <vector>

#include "game/meta/ShopCarData.h"
#include "game/meta/ShopData.h"

namespace GGame {

class ShopCars : public ShopData {
public:
  static constexpr const char* kName = "ShopCars";

  std::vector<ShopCarData> DataList;

  int Count() const override { return static_cast<int>(DataList.size()); }
  const char* Name() const { return kName; }
  void Init() override;
  void Save() override;
  /// Marks car idx used (every other unused) and writes it to "PlayerSkin".
  void SetCurrent(int idx) override;
  int GetCurrent() const { return FirstUsed(DataList); }
  /// True for a locked car and for an index outside the list.
  bool IsLock(int idx) const;
  /// The resource path of car idx's model; empty outside the list.
  std::string GetCarPrefab(int idx) const;
  std::string GetCurrentCarPrefab() const { return GetCarPrefab(GetCurrent()); }
};

}  // namespace GGame
