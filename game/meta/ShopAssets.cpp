/*
 * Reads the two shop catalogues from JSON into editor values, keeping as much as it can when the
 * input is bad. Each loader passes its entry reader to ReadList, which opens, checks and parses
 * the file and collects problems as text. FromContent logs those once both files are done, and
 * EnsureInit later runs each catalogue's Init, which must come after loading because a load
 * replaces the whole list.
 */
#include "game/meta/ShopAssets.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/InputFile.h"
#include "game/core/Content.h"

namespace GGame {

namespace {

using nlohmann::json;

// A missing key keeps the item's default; a value of the wrong type throws, and ReadList then
// drops the whole entry.
void ReadItem(const json& j, ShopItemData& item) {
  item.Index = j.value("Index", item.Index);
  item.Used = j.value("Used", item.Used);
  item.Lock = j.value("Lock", item.Lock);
  item.WatchVideo = j.value("WatchVideo", item.WatchVideo);
  item.VideoCount = j.value("VideoCount", item.VideoCount);
  item.Coin = j.value("Coin", item.Coin);
}

ShopCarData ReadCar(const json& j) {
  ShopCarData car;
  ReadItem(j, car);
  // The one required key: a car without Name throws and is skipped. A bad colour further down
  // throws too and takes its car with it.
  car.Name = j.at("Name").get<std::string>();
  car.Icon = j.value("Icon", std::string());
  for (const auto& c : j.value("Colours", json::array())) {
    ShopColourData colour;
    ReadItem(c, colour);
    colour.Icon = c.value("Icon", std::string());
    colour.Mat1 = c.value("Mat1", std::string("#ffffff"));
    car.Colours.push_back(std::move(colour));
  }
  return car;
}

ShopControlData ReadControl(const json& j) {
  ShopControlData control;
  ReadItem(j, control);
  control.SteerWheel = j.value("SteerWheel", std::string());
  control.GearRail = j.value("GearRail", std::string());
  control.GearStick = j.value("GearStick", std::string());
  return control;
}

// Reads every entry of "DataList"; a bad entry is reported and skipped, the others are kept.
template <class Item, class Read>
std::vector<Item> ReadList(const std::string& path, Read read, std::vector<std::string>& problems) {
  std::vector<Item> items;
  std::string problem;
  const std::optional<std::string> text = eng::ReadInputFile(path, eng::kMaxDocumentBytes, problem);
  if (!text) {
    problems.push_back(path + ": " + problem + "; the catalogue is empty");
    return items;
  }
  json root;
  try {
    // A failed check is thrown into the handler below so that it is reported like a parse error.
    if (problem = eng::CheckJsonText(*text); !problem.empty()) throw std::runtime_error(problem);
    root = json::parse(*text);
  } catch (const std::exception& e) {
    problems.push_back(path + ": not JSON (" + e.what() + "); the catalogue is empty");
    return items;
  }
  // A root that is not an object, or has no DataList, gives an empty catalogue without a reported
  // problem.
  const json list = root.is_object() ? root.value("DataList", json::array()) : json::array();
  for (std::size_t i = 0; i < list.size(); ++i) {
    try {
      items.push_back(read(list[i]));
    } catch (const json::exception& e) {
      // Skipping leaves no gap: if DataList[1] fails, DataList[2] lands at index 1, the position
      // by which ApplySave numbers items and matches saves.
      problems.push_back(path + ": DataList[" + std::to_string(i) + "] skipped (" + e.what() + ")");
    }
  }
  return items;
}

void Report(const std::vector<std::string>& problems) {
  for (const auto& p : problems) spdlog::error("shop catalogue {}", p);
}

}  // namespace

std::string ShopAssets::DefaultFolder() { return (ContentRoot() / "shop").string(); }

void ShopAssets::LoadCars(const std::string& path, ShopCars& cars, std::vector<std::string>& problems) {
  cars.DataList = ReadList<ShopCarData>(path, ReadCar, problems);
}

void ShopAssets::LoadControls(const std::string& path, ShopControls& controls, std::vector<std::string>& problems) {
  controls.DataList = ReadList<ShopControlData>(path, ReadControl, problems);
}

ShopAssets ShopAssets::FromContent() {
  ShopAssets assets;
  std::vector<std::string> problems;
  LoadCars(DefaultFolder() + "/ShopCars.json", assets.Cars, problems);
  LoadControls(DefaultFolder() + "/ShopControls.json", assets.Controls, problems);
  Report(problems);
  return assets;
}

void ShopAssets::EnsureInit() {
  if (m_inited) return;
  m_inited = true;
  Cars.Init();
  Controls.Init();
}

}  // namespace GGame
