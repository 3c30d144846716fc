/*
 * Checks how the shop catalogues combine their item lists with the state saved in the preference
 * store. Init lays the saved state over the list, or sets up a fresh one, so it runs before a test
 * changes locks or the current item; Save then writes the state as JSON text under the catalogue's
 * key. The last test reads catalogue files instead and gathers load problems as texts.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "game/meta/ShopAssets.h"
#include "tests/meta/MetaFixture.h"

namespace GGame::test {

namespace {
// Three cars (the second with two colours) and two controls.
ShopCars SmallCars() {
  ShopCars cars;
  for (int i = 0; i < 3; ++i) {
    ShopCarData car;
    car.Name = "car" + std::to_string(i);
    car.Coin = 100;
    cars.DataList.push_back(car);
  }
  cars.DataList[1].Colours.resize(2);
  // Just the second colour needs a number here; the first is saved with index 0.
  cars.DataList[1].Colours[1].Index = 1;
  return cars;
}
}  // namespace

TEST_F(MetaTest, FreshCatalogueUnlocksItemZeroAndSavesCompactText) {
  ShopCars cars = SmallCars();
  cars.Init();
  EXPECT_EQ(cars.GetCurrent(), 0);
  EXPECT_FALSE(cars.IsLock(0));
  EXPECT_TRUE(cars.IsLock(3)) << "outside the list counts as locked";
  // Buying car 2: unlock, make it current, save.
  cars.DataList[2].Lock = false;
  cars.SetCurrent(2);
  cars.Save();
  // The whole text is compared, so a renamed, added or reordered field fails here. Car 0 is
  // unlocked but no longer used, because the mark moved to car 2.
  EXPECT_EQ(eng::Prefs().GetString("ShopCars"),
            R"({"Datas":[{"Index":0,"Used":false,"Lock":false,"VideoWatched":0,"SubSaves":[]},)"
            R"({"Index":1,"Used":false,"Lock":true,"VideoWatched":0,"SubSaves":[)"
            R"({"Index":0,"Used":false,"Lock":true,"VideoWatched":0,"SubSaves":[]},)"
            R"({"Index":1,"Used":false,"Lock":true,"VideoWatched":0,"SubSaves":[]}]},)"
            R"({"Index":2,"Used":true,"Lock":false,"VideoWatched":0,"SubSaves":[]}]})");
  EXPECT_EQ(Game::User().PlayerSkin.Value(), 2);
}

TEST_F(MetaTest, SavedStateIsReadBackOverTheEditorValues) {
  ShopCars first = SmallCars();
  first.Init();
  first.DataList[1].Lock = false;
  first.DataList[1].VideoWatched = 2;
  first.DataList[1].SetCurrentColour(1);
  first.SetCurrent(1);
  first.Save();
  // Built afresh with the editor values, so whatever differs after Init came from the store.
  ShopCars second = SmallCars();
  second.Init();
  EXPECT_EQ(second.GetCurrent(), 1);
  EXPECT_FALSE(second.DataList[1].Lock);
  EXPECT_EQ(second.DataList[1].VideoWatched, 2);
  EXPECT_EQ(second.DataList[1].GetCurrentColour(), 1);
}

TEST_F(MetaTest, CorruptOrOddSavedTextsGiveAFreshState) {
  // In order: broken JSON, an array instead of an object, a text where a bool belongs, a bare
  // null, and an object without Datas.
  for (const char* text : {"{not json", "[1,2]", R"({"Datas":[{"Used":"yes"}]})", "null", R"({"Other":1})"}) {
    eng::Prefs().SetString("ShopControls", text);
    ShopControls controls;
    controls.DataList.resize(2);
    controls.DataList[1].Used = true;  // the editor's last used item wins in a fresh state
    controls.Init();
    EXPECT_FALSE(controls.DataList[0].Lock) << text;
    EXPECT_TRUE(controls.DataList[1].Lock) << text;
    EXPECT_EQ(controls.GetCurrent(), 1) << text;
  }
}

TEST_F(MetaTest, ShippedCataloguesLoadWithoutProblems) {
  ShopCars cars;
  ShopControls controls;
  std::vector<std::string> problems;
  ShopAssets::LoadCars(ShopAssets::DefaultFolder() + "/ShopCars.json", cars, problems);
  ShopAssets::LoadControls(ShopAssets::DefaultFolder() + "/ShopControls.json", controls, problems);
  // The streamed part is evaluated on failure alone, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_GE(cars.Count(), 8);
  EXPECT_GE(controls.Count(), 6);
  ShopCars none;
  ShopAssets::LoadCars("/nonexistent/ShopCars.json", none, problems);
  // A file that cannot be read leaves the catalogue empty and adds a problem that names the path.
  EXPECT_EQ(none.Count(), 0);
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems.back().find("/nonexistent/ShopCars.json"), std::string::npos);
}

}  // namespace GGame::test
