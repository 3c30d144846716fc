#pragma once
// Shop catalogue items: the editor values of one item and the run-time state (used, locked, videos watched)
// that is saved per catalogue. Colours and controls are plain items; cars carry colours (ShopCarData.h).
#include <string>
#include <vector>

namespace GGame {

enum class ShopType { Car = 0, Control = 1, Colour = 2 };

class ShopItemData {
public:
  /// The saved part of an item; one element of the catalogue's "Datas".
  struct Save {
    int Index = 0;
    bool Used = false;
    bool Lock = true;
    int VideoWatched = 0;
    std::vector<Save> SubSaves;
    bool hasSubSaves = true;  ///< false when the saved element had no "SubSaves" key; not written
  };

  virtual ~ShopItemData() = default;

  int Index = 0;      ///< position in its list (set at load for cars and controls)
  bool Used = false;  ///< the current choice
  bool Lock = true;
  bool WatchVideo = false;  ///< unlocked by videos instead of coins
  int VideoCount = 1;       ///< videos needed
  int Coin = 0;             ///< price in "Coins"
  int VideoWatched = 0;

  virtual Save GetSave() const;
  /// Copies Used, Lock and VideoWatched (never Index).
  virtual void Load(const Save& s);
  void ResetData() {}
};

class ShopColourData : public ShopItemData {
public:
  std::string Icon;  ///< sprite name
  std::string Mat1;  ///< paint colour, "#rrggbb"
};

class ShopControlData : public ShopItemData {
public:
  std::string SteerWheel, GearRail, GearStick;  ///< sprite names
};

}  // namespace GGame
