/*
 * Opens the built shop over two small catalogues and works it through button presses, swipes and
 * direct calls, then checks the slots, the catalogues and the profile. The page shows six slots,
 * and itemStartIdx is the catalogue index of slot 0, so slot i shows item itemStartIdx + i. The
 * catalogues belong to the fixture and the shop changes them directly, so a purchase can be read
 * back from cars.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiAutomation.h"
#include "game/meta/ShopCars.h"
#include "game/meta/ShopControls.h"
#include "tests/meta/MetaFixture.h"
#include "ui/ShopPage.h"
#include "ui/ShopScreen.h"
#include "ui/ShopScreenBuilder.h"
#include "ui/UIShopItem.h"

namespace GGame::test {

namespace {
// Eight coin cars (car 3 a video car needing 3 videos) and two controls.
ShopCars EightCars() {
  ShopCars cars;
  for (int i = 0; i < 8; ++i) {
    ShopCarData car;
    car.Name = "car" + std::to_string(i);
    car.Coin = 100;
    cars.DataList.push_back(car);
  }
  cars.DataList[3].WatchVideo = true;
  cars.DataList[3].VideoCount = 3;
  return cars;
}
ShopControls TwoControls() {
  ShopControls controls;
  controls.DataList.resize(2);
  return controls;
}
}  // namespace

class ShopScreenTest : public MetaTest {
protected:
  ShopCars cars = EightCars();
  ShopControls controls = TwoControls();
  ShopScreen* shop = nullptr;

  /// Opens the shop with car `current` as the current car.
  void Open(int current) {
    cars.Init();
    controls.Init();
    // Init leaves cars other than car 0 locked, so the unlocking has to come after it.
    cars.DataList[static_cast<std::size_t>(current)].Lock = false;
    cars.SetCurrent(current);
    eng::GameObject* canvas = Make("Canvas");
    canvas->AddComponent<eng::ui::Canvas>();
    shop = BuildShopScreen(canvas->transform(), UITheme{}, cars, controls).GetComponent<ShopScreen>();
    Step();
  }
  ShopPage& Page() { return *shop->m_currentPage; }
  bool SlotShown(int i) { return shop->ShopItems[static_cast<std::size_t>(i)]->gameObject().activeSelf(); }
  bool Shown(const eng::Ref<eng::GameObject>& o) { return o->activeSelf(); }
  // Starts in the middle of the page area and moves sideways by a fraction of the 1080 unit width:
  // 0.2 is 216 units. A positive value goes right, towards the previous page.
  void Swipe(float dxFraction) {
    const glm::vec2 start = shop->PageRect->ScreenRect().min + shop->PageRect->ScreenRect().size * 0.5f;
    shop->OnFingerUp({start, start + glm::vec2(dxFraction * 1080.0f, 0)});
  }
  UIShopItem& Slot(int i) { return *shop->ShopItems[static_cast<std::size_t>(i)]; }
};

TEST_F(ShopScreenTest, CarPageStartsAtTheBlockOfTheCurrentCar) {
  Open(7);
  // Car 7 is in the second block of six, which starts at 6. Cars 6 and 7 fill slots 0 and 1, and
  // the other four slots are hidden.
  EXPECT_EQ(Page().itemStartIdx, 6);
  EXPECT_EQ(Page().SelectedItemIdx, 7);
  EXPECT_TRUE(SlotShown(0));
  EXPECT_TRUE(SlotShown(1));
  for (int i = 2; i < 6; ++i) EXPECT_FALSE(SlotShown(i)) << "slot " << i;
  EXPECT_TRUE(Shown(shop->PagePoints[0]));
  EXPECT_TRUE(Shown(shop->PagePoints[1]));
  // Eight cars make two pages, so the third point stays hidden.
  EXPECT_FALSE(Shown(shop->PagePoints[2]));
  EXPECT_FALSE(Shown(shop->PageSelectPoints[0]));
  EXPECT_TRUE(Shown(shop->PageSelectPoints[1]));
  EXPECT_TRUE(Shown(Slot(1).CurrentIcon));
}

TEST_F(ShopScreenTest, SwipesTurnThePageOnlyPastATenthOfTheScreen) {
  Open(7);
  struct Case {
    float dx;
    int start;
  } cases[] = {{0.05f, 6}, {0.2f, 0}, {0.2f, 0}, {-0.05f, 0}, {-0.2f, 6}, {-0.2f, 6}};
  // The order matters, as each swipe starts from the page the last one left. The repeated 0.2 and
  // -0.2 show that the first and last page hold, and 0.05 is 54 units, under the limit of 108.
  for (const Case& c : cases) {
    Swipe(c.dx);
    EXPECT_EQ(Page().itemStartIdx, c.start) << "swipe " << c.dx;
  }
  // A touch that starts outside the page area turns nothing.
  shop->OnFingerUp({{5, 5}, {900, 5}});
  // That touch went 895 units to the right, enough to turn back to 0, so it was its starting point
  // that stopped it.
  EXPECT_EQ(Page().itemStartIdx, 6);
}

TEST_F(ShopScreenTest, TappingSlotOneOnTheSecondPageSelectsItemSeven) {
  Open(6);
  // With the page starting at 6, slot 1 must select item 6 + 1 = 7 and not item 1.
  ASSERT_EQ(Page().itemStartIdx, 6);
  ASSERT_TRUE(eng::ui::PressButton("slot1"));
  EXPECT_EQ(Page().SelectedItemIdx, 7);
  EXPECT_TRUE(Slot(1).IsSelect);
  EXPECT_FALSE(Slot(0).IsSelect);
  // A locked coin car without the coins shows the no-money button instead of buy.
  EXPECT_FALSE(shop->BtnBuy->gameObject().activeSelf());
  EXPECT_TRUE(shop->BtnBuyNoMoney->gameObject().activeSelf());
}

TEST_F(ShopScreenTest, BuyingACarSpendsCoinsAndMakesItCurrent) {
  // Covers the price of 100 and leaves 50, too little for a second car.
  Game::User().Coins.SetValue(150);
  Open(0);
  ASSERT_TRUE(eng::ui::PressButton("slot2"));
  EXPECT_EQ(shop->BtnBuyCoinTexts[0]->text, "100");
  ASSERT_TRUE(shop->BtnBuy->gameObject().activeSelf());
  ASSERT_TRUE(eng::ui::PressButton("buy"));
  EXPECT_EQ(Game::User().Coins.Value(), 50);
  EXPECT_FALSE(cars.DataList[2].Lock);
  EXPECT_EQ(cars.GetCurrent(), 2);
  EXPECT_EQ(Game::User().PlayerSkin.Value(), 2);
  // The purchase is saved at once, without a separate call to Save by the test.
  EXPECT_NE(eng::Prefs().GetString("ShopCars").find(R"({"Index":2,"Used":true,"Lock":false)"), std::string::npos);
  EXPECT_FALSE(shop->BtnBuy->gameObject().activeSelf());
  // Nothing more to buy on an unlocked car.
  shop->OnClickBuy();
  EXPECT_EQ(Game::User().Coins.Value(), 50);
}

TEST_F(ShopScreenTest, VideoCarUnlocksOnTheThirdEarnedVideo) {
  Open(0);
  // The first page starts at 0, so slot 3 is car 3, the video car.
  ASSERT_TRUE(eng::ui::PressButton("slot3"));
  ASSERT_TRUE(shop->BtnVideo->gameObject().activeSelf());
  rewardEarned = false;
  shop->OnClickWatchVideo();
  EXPECT_EQ(cars.DataList[3].VideoWatched, 0) << "an unearned video counts nothing";
  rewardEarned = true;
  shop->OnClickWatchVideo();
  shop->OnClickWatchVideo();
  // Two earned videos of three: the car stays locked and the slot shows the count.
  EXPECT_TRUE(cars.DataList[3].Lock);
  EXPECT_EQ(Slot(3).AdText->text, "2/3");
  shop->OnClickWatchVideo();
  EXPECT_FALSE(cars.DataList[3].Lock);
  // The last video does the same as a purchase: it unlocks the car and also makes it current.
  EXPECT_EQ(cars.GetCurrent(), 3);
  EXPECT_TRUE(Slot(3).IsSelect);
  EXPECT_FALSE(shop->BtnVideo->gameObject().activeSelf());
  // One unearned and three earned videos. The recorder logs a request whatever its outcome.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "rewarded ShopVideo"), 4);
}

TEST_F(ShopScreenTest, TabsSwitchPagesAndTheControlsPreview) {
  Open(0);
  EXPECT_FALSE(shop->SteerWheelPreview->activeSelf());
  ASSERT_TRUE(eng::ui::PressButton("tab_controls"));
  EXPECT_EQ(shop->Title->text, "Controls");
  EXPECT_TRUE(shop->SteerWheelPreview->activeSelf());
  // There are two controls, so the slots from 2 on are empty on this page.
  EXPECT_FALSE(SlotShown(2));
  ASSERT_TRUE(eng::ui::PressButton("close"));
  // The closed screen is looked up after one more frame, which gives its removal time to take
  // effect.
  Step();
  EXPECT_FALSE(eng::Engine::Current().FindObjectOfType<ShopScreen>());
}

}  // namespace GGame::test
