#pragma once
// ShopAssets: the two shop catalogues with their editor values from content/shop/. The composition reads them
// once and hands them to the interface; the shop screen initialises them from the store the first time it opens.
#include <string>
#include <vector>

#include "game/meta/ShopCars.h"
#include "game/meta/ShopControls.h"

namespace GGame {

class ShopAssets {
public:
  ShopCars Cars;
  ShopControls Controls;

  /// Both catalogues read from content/shop/; problems are logged, and a catalogue it cannot read stays empty.
  static ShopAssets FromContent();
  /// Runs both catalogues' Init once.
  void EnsureInit();

  /// Reads a catalogue's editor values; problems name the file and the entry. A missing or malformed file leaves
  /// the catalogue empty.
  static void LoadCars(const std::string& path, ShopCars& cars, std::vector<std::string>& problems);
  static void LoadControls(const std::string& path, ShopControls& controls, std::vector<std::string>& problems);
  static std::string DefaultFolder();

private:
  bool m_inited = false;
};

}  // namespace GGame
