/*
 * Checks how the screen manager switches its fixed screens and fills its two spawn layers, Popup
 * and Top. Templates are functions that build an object under a given layer, and several tests
 * replace them to count builds or to leave them unset. Result-type pop-ups allow one living copy,
 * tracked by an Instance pointer, while overlays in Top stack up with each call. Tests run a Step
 * before they check that an object has removed itself or been closed.
 */
#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/UiAutomation.h"
#include "tests/ui_screens/ScreensFixture.h"
#include "ui/GameScreen.h"
#include "ui/HirePanel.h"
#include "ui/MainScreen.h"
#include "ui/NextIslandUI.h"
#include "ui/SettingScreen.h"
#include "ui/SuccScreen.h"
#include "ui/TouchPad.h"

namespace GGame::test {
namespace {

// One case: the calls to make on the manager, then which of the hall, the HUD and the touch pad
// must be visible afterwards.
struct StateScreens {
  const char* name;
  std::function<void(UIManager&)> show;
  bool hall, hud, touchPad;
};

TEST_F(ScreensTest, ShowOperationsSwitchFixedScreensAndEmptyPopup) {
  const StateScreens cases[] = {
      {"ShowHallUI", [](UIManager& m) { m.ShowHallUI(); }, true, false, true},
      {"ShowGameUI", [](UIManager& m) { m.ShowGameUI(); }, false, true, true},
      // The result screen leaves the HUD as it was: shown after ShowGameUI, hidden after ShowHallUI.
      {"ShowResultUI after game",
       [](UIManager& m) {
         m.ShowGameUI();
         m.ShowResultUI();
       },
       false, true, false},
      {"ShowResultUI after hall",
       [](UIManager& m) {
         m.ShowHallUI();
         m.ShowResultUI();
       },
       false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both layers get an object before each case, so an empty Popup proves that the call cleared
    // it and a filled Top proves that it was left alone. Top may still hold objects from earlier
    // cases, hence no exact count.
    SpawnInto(*ui->Popup);
    SpawnInto(*ui->Top);
    c.show(*ui);
    Step();
    EXPECT_EQ(Shown(&ui->MainScreen->gameObject()), c.hall);
    EXPECT_EQ(Shown(&ui->GameScreen->gameObject()), c.hud);
    EXPECT_EQ(Shown(&ui->TouchPad->gameObject()), c.touchPad);
    EXPECT_EQ(PopupCount(), 0u);
    EXPECT_GT(ui->Top->childCount(), 0) << "Top is emptied only by the controller";
  }
}

TEST_F(ScreensTest, ShowGameUIClearsNeedClickToStart) {
  // Set by hand first, so that the check can only pass if ShowGameUI clears it.
  ui->MainScreen->NeedClickToStart = true;
  ui->ShowGameUI();
  EXPECT_FALSE(ui->MainScreen->NeedClickToStart);
}

// Sibling order decides what is drawn on top, a higher index lying above a lower one. The hall and
// the touch pad have no order between them here; each only has to lie below the HUD.
TEST_F(ScreensTest, LayersDrawAboveFixedScreensAndTheLoadingCoverAboveAll) {
  eng::Transform& root = ui->transform();
  const auto index = [&](const char* name) { return root.Find(name)->GetSiblingIndex(); };
  EXPECT_LT(index("TouchPad"), index("GameScreen"));
  EXPECT_LT(index("MainScreen"), index("GameScreen"));
  EXPECT_LT(index("GameScreen"), index("Popup"));
  EXPECT_LT(index("Popup"), index("Top"));
  EXPECT_LT(index("Top"), index("LoadingScreen"));

  // An overlay in Top keeps taps from reaching the HUD under it.
  ui->LoadingScreen->SetActive(false);
  // With the loading cover off, the refused press is down to the overlay.
  ui->ShowSettingScreen();
  Step();
  EXPECT_FALSE(Press(GameScreen::kResetButton));
}

// The second copy must go without taking over or clearing Instance. Once the first is destroyed,
// Instance must be null again, since a pointer left behind would keep the pop-up from being shown
// again.
TEST_F(ScreensTest, SingletonScreenSecondCopyDestroysItself) {
  eng::GameObject& first = *Make("first", ui->Popup.Get());
  SuccScreen* kept = first.AddComponent<SuccScreen>(*game);
  eng::GameObject& second = *Make("second", ui->Popup.Get());
  second.AddComponent<SuccScreen>(*game);
  Step();
  EXPECT_EQ(SuccScreen::Instance(), kept);
  EXPECT_EQ(ui->Popup->childCount(), 1) << "the second copy is gone";

  eng::Destroy(first);
  Step();
  EXPECT_EQ(SuccScreen::Instance(), nullptr);
}

// No Step runs between the two calls, so the guard has to work within a single frame. Counting
// builds shows that the second call never runs the template, rather than building a copy that
// removes itself later.
TEST_F(ScreensTest, SingletonShowDoesNothingWhileACopyExists) {
  int built = 0;
  ui->SuccScreenPrefab = [this, &built](eng::Transform* parent) {
    ++built;
    eng::GameObject* object = eng::CreateGameObject("SuccScreen", parent);
    object->AddComponent<SuccScreen>(*game);
    return object;
  };
  ui->ShowSuccScreen();
  ui->ShowSuccScreen();
  EXPECT_EQ(built, 1);
  EXPECT_EQ(PopupCount(), 1u);
}

// The second call differs in both arguments, so overwriting either field of the open pop-up would
// be noticed.
TEST_F(ScreensTest, NextIslandUITwiceKeepsTheFirstIsland) {
  ui->islandUI = [this](eng::Transform* parent) {
    eng::GameObject* object = eng::CreateGameObject("NextIslandUI", parent);
    object->AddComponent<NextIslandUI>(stand);
    return object;
  };
  ui->ShowNextIslandUI(2, false);
  ui->ShowNextIslandUI(3, true);
  Step();
  ASSERT_NE(NextIslandUI::Instance(), nullptr);
  EXPECT_EQ(NextIslandUI::Instance()->IslandNum, 2);
  EXPECT_FALSE(NextIslandUI::Instance()->back);
  EXPECT_EQ(PopupCount(), 1u);
}

TEST_F(ScreensTest, OverlaysSpawnANewCopyOnEveryCall) {
  ui->ShowSettingScreen();
  ui->ShowSettingScreen();
  EXPECT_EQ(ui->Top->childCount(), 2);
}

TEST_F(ScreensTest, HudShopButtonOpensTheShopAndItsCloseButtonRemovesIt) {
  ASSERT_TRUE(eng::ui::PressButton(GameScreen::kShopButton));
  ASSERT_EQ(ui->Top->childCount(), 1);
  ASSERT_TRUE(eng::ui::PressButton("close"));
  Step();
  EXPECT_EQ(ui->Top->childCount(), 0);
}

// A null template is allowed: the call does nothing, and ShowSkinReward returns null, which its
// callers have to expect.
TEST_F(ScreensTest, UnsetTemplateSpawnsNothing) {
  ui->ShopScreenPrefab = nullptr;
  ui->CompleteScreenPrefab = nullptr;
  ui->SkinRewardPrefab = nullptr;
  ui->ShowShopScreen();
  ui->ShowCompleteScreen();
  EXPECT_EQ(ui->ShowSkinReward(), nullptr);
  EXPECT_EQ(ui->Top->childCount(), 0);
  EXPECT_EQ(PopupCount(), 0u);
}

// The whole "UI2" object disappears, not just its extra manager component.
TEST_F(ScreensTest, SecondManagerRemovesItselfAndTheFirstStaysInCharge) {
  UIManager* first = UIManager::Instance();
  eng::GameObject& other = *Make("UI2");
  other.AddComponent<UIManager>();
  Step();
  EXPECT_EQ(UIManager::Instance(), first);
  EXPECT_EQ(engine.Find("UI2"), nullptr);
}

TEST_F(ScreensTest, NoMoneyHintReplaysAndHidesItself) {
  ui->ShowNoMoney();
  Step();
  EXPECT_TRUE(Shown(ui->NoMoney.Get()));
  RunSeconds(2.0);
  EXPECT_FALSE(Shown(ui->NoMoney.Get()));
  // The hint is reused after it has hidden itself, and this time it must be visible at once,
  // without a Step.
  ui->ShowNoMoney();
  EXPECT_TRUE(Shown(ui->NoMoney.Get()));
}

// The panel shows the currency of the island it opens on.
TEST_F(ScreensTest, HirePopIsRefreshedBeforeItIsShown) {
  HirePanel* panel = ui->HirePop.Get();
  // The sprite list is indexed by island number less one, so island 2 needs sprites[1] to exist.
  ASSERT_TRUE(panel && panel->recruiterRow.currency && panel->sprites.size() > 1);
  // The island changes while the panel is hidden, so the right currency can only come from the
  // refresh in ShowHirePop.
  panel->gameObject().SetActive(false);
  Game::User().SetLevelNum(2);
  ui->ShowHirePop();
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->recruiterRow.currency->sprite, panel->sprites[1]);
  EXPECT_EQ(panel->guardRow.currency->sprite, panel->sprites[1]);
  Game::User().SetLevelNum(1);  // the profile outlives the fixture's store
}

// Goes through the controller instead of calling the manager, which shows that the screen links
// reach this manager. The hall comes first because the fixture already starts in the game state.
TEST_F(ScreensTest, ControllerLinksDriveTheManager) {
  game->EnterHallState();
  EXPECT_TRUE(Shown(&ui->MainScreen->gameObject()));
  game->EnterGameState();
  EXPECT_TRUE(Shown(&ui->GameScreen->gameObject()));
  EXPECT_FALSE(Shown(&ui->MainScreen->gameObject()));
}

}  // namespace
}  // namespace GGame::test
