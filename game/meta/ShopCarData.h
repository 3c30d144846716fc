#pragma once
// ShopCarData: a car of the shop with its colours. Its save carries one sub-save per colour.
#include <optional>
#include <string>
#include <vector>

#include "game/meta/ShopItemData.h"

namespace GGame {

class ShopCarData : public ShopItemData {
public:
  static constexpr const char* kModelFolder = "Vehicles/";

  std::string Name;  ///< car model name
  std::string Icon;  ///< sprite name
  std::vector<ShopColourData> Colours;

  Save GetSave() const override;
  /// Also applies sub-save j to colour j where both exist, then makes the last used colour current (or 0);
  /// a save without sub-saves leaves the colours alone.
  void Load(const Save& s) override;

  /// Marks colour idx used and every other colour unused.
  void SetCurrentColour(int idx);
  /// The first used colour, or 0.
  int GetCurrentColour() const;
  /// The resource path of the car's model.
  std::string ModelPath() const { return kModelFolder + Name; }
};

}  // namespace GGame
