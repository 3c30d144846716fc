#pragma once
// CarSkinInfo: one record of the skin manager's list.
#include <string>

namespace GGame {

class CarSkinInfo {
public:
  static constexpr const char* kIconFolder = "CarSkinIcon/";
  static constexpr const char* kPrefabFolder = "cars/";

  int SkinId = 0;
  std::string Prefab;
  std::string Path;
  std::string Icon;
  bool Invaild = false;
  bool IsUnlock = false;

  /// The resource path of the record's icon sprite.
  std::string GetIconprite() const { return kIconFolder + Icon; }
  /// The resource path of the record's car model.
  std::string GetPrefab() const { return kPrefabFolder + Prefab; }
  void Init() {}
};

}  // namespace GGame
