/*
 * Checks the interface building blocks one at a time, without the controller or the full canvas.
 * Widget tests build small object trees by hand, set the component's fields, and then either call
 * its methods directly or run frames where start-up or a fade needs them. Theme tests need no
 * engine: they write a JSON file to the temporary directory, load it and compare the result with a
 * default-constructed theme. Problems found while loading are collected in a list, which is kept
 * apart from the success flag that Load returns.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "engine/anim/Animator.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/profile/Game.h"
#include "game/profile/SkinManager.h"
#include "tests/engine/EngineFixture.h"
#include "ui/CarSkinItemUI.h"
#include "ui/MultiImageButton.h"
#include "ui/PopupParts.h"
#include "ui/UIElements.h"
#include "ui/UIRectLayout.h"
#include "ui/UITheme.h"

namespace GGame::test {
namespace {

using WidgetsTest = eng::test::EngineTest;

// With the multiplier of 2 applied, the tint would be (0.4, 0.6, 0.8, 1.0) instead of the plain
// disabled colour. A fade of zero length makes the tint take effect at once, so no frame is run.
// Image b is inactive, and the lookup with true includes it.
TEST_F(WidgetsTest, MultiImageButtonTintsEveryGraphicWithoutTheMultiplier) {
  eng::GameObject& object = *Make("multi");
  MakeImage(object.transform(), "a", Place::Stretch(), glm::vec4(1));
  MakeImage(object.transform(), "b", Place::Stretch(), glm::vec4(1)).gameObject().SetActive(false);
  auto& button = *object.AddComponent<MultiImageButton>();
  button.colors.colorMultiplier = 2.0f;
  button.colors.fadeDuration = 0.0f;
  button.colors.disabledColor = {0.2f, 0.3f, 0.4f, 0.5f};
  button.setInteractable(false);
  for (auto* graphic : object.GetComponentsInChildren<eng::ui::Graphic>(true))
    EXPECT_EQ(graphic->tint, button.colors.disabledColor) << graphic->gameObject().name;
}

TEST_F(WidgetsTest, MultiImageButtonFadesOnUnscaledTime) {
  eng::GameObject& object = *Make("multi");
  eng::ui::Image& image = MakeImage(object.transform(), "a", Place::Stretch(), glm::vec4(1));
  auto& button = *object.AddComponent<MultiImageButton>();
  button.colors.fadeDuration = 0.1f;
  button.colors.pressedColor = {0, 0, 0, 0};
  // With game time stopped, a fade on scaled time would never advance; 0.2 seconds of frames is
  // twice the fade length.
  eng::Time::setTimeScale(0.0f);
  eng::ui::PointerEventData press;
  button.OnPointerDown(press);
  RunSeconds(0.2);
  EXPECT_EQ(image.tint, button.colors.pressedColor);
}

// The inset needs both a tall screen and a right anchor of 1. A height of 2436 on a width of 1125
// is a ratio of about 2.17 and counts as notched; 1920 on 1080 is about 1.78 and does not.
// Lowering means a smaller top offset, as y points up.
TEST_F(WidgetsTest, RectLayoutLowersOnlyRightAnchoredRectsOnNotchedPhones) {
  const struct {
    glm::vec2 screen;
    float anchorRight;
    float lowered;
  } cases[] = {{{1125, 2436}, 1.0f, UIRectLayout::kNotchInset}, {{1125, 2436}, 0.5f, 0.0f}, {{1080, 1920}, 1.0f, 0.0f}};
  for (const auto& c : cases) {
    // The sums label the cases distinctly: 1126, 1125.5 and 1081.
    SCOPED_TRACE(c.screen.x + c.anchorRight);
    eng::ui::GetScreen().SetSize(c.screen);
    eng::GameObject& object = *Make("rect");
    // Kept inactive until the anchors are set and the component is added, so that the layout runs
    // on the finished rectangle when the object is switched on.
    object.SetActive(false);
    eng::ui::RectTransform& rect = eng::ui::RectOf(object);
    rect.anchorMin = {c.anchorRight, 1};
    rect.anchorMax = {c.anchorRight, 1};
    const glm::vec2 before = rect.offsetMax();
    object.AddComponent<UIRectLayout>();
    object.SetActive(true);
    EXPECT_FLOAT_EQ(rect.offsetMax().y, before.y - c.lowered);
    EXPECT_FLOAT_EQ(rect.offsetMax().x, before.x);
  }
}

// A bad entry costs just itself: panel and iconButton from the same file still apply and Load
// still returns true. The four reports are for a colour that is not a hex value, a negative size,
// a number where text belongs, and a list where sprites should be an object.
TEST(UIThemeTest, UnusableEntriesKeepTheirBuiltInValueAndAreReported) {
  const std::string path = ::testing::TempDir() + "theme_test.json";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is loaded.
  std::ofstream(path) << R"({"colors": {"panel": "#102030", "coin": "gold"}, "sizes": {"margin": -4, "iconButton": 120},
                              "texts": {"sound": 5}, "sprites": []})";
  UITheme theme;
  const UITheme builtIn;
  std::vector<std::string> problems;
  EXPECT_TRUE(theme.Load(path, problems));
  // Hex pairs 10, 20 and 30 are 16, 32 and 48 out of 255; without an alpha pair the colour is
  // opaque.
  EXPECT_EQ(theme.colors.panel, glm::vec4(16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1.0f));
  EXPECT_EQ(theme.sizes.iconButton, 120.0f);
  EXPECT_EQ(theme.colors.coin, builtIn.colors.coin);
  EXPECT_EQ(theme.sizes.margin, builtIn.sizes.margin);
  EXPECT_EQ(theme.texts.sound, builtIn.texts.sound);
  ASSERT_EQ(problems.size(), 4u);
  // Reports follow the order of the checks and name both the entry and the file.
  EXPECT_NE(problems[0].find("colors.coin"), std::string::npos);
  EXPECT_NE(problems[0].find(path), std::string::npos);
  std::remove(path.c_str());
}

// Both kinds of failure look the same to the caller: false, one problem, and the built-in texts
// left in place.
TEST(UIThemeTest, MissingOrMalformedFileGivesTheBuiltInTheme) {
  const std::string path = ::testing::TempDir() + "theme_broken.json";
  std::ofstream(path) << "{ not json";
  for (const std::string& file : {path, path + ".missing"}) {
    UITheme theme;
    std::vector<std::string> problems;
    EXPECT_FALSE(theme.Load(file, problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(theme.texts.settingsTitle, UITheme().texts.settingsTitle);
  }
  std::remove(path.c_str());
}

TEST(UIThemeTest, ShippedThemeLoadsCleanly) {
  UITheme theme;
  std::vector<std::string> problems;
  EXPECT_TRUE(theme.Load(UITheme::DefaultPath(), problems));
  // The message is evaluated only when the expectation fails, and then the list has a first
  // element.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// A skin list entry: locked and unlocked records, the manager's current skin, the backgrounds, the unlock, the tap.
TEST_F(WidgetsTest, CarSkinItemShowsItsRecordAndRaisesItsClick) {
  eng::SetPrefs(std::make_unique<eng::MemoryPreferenceStore>());
  // The current skin is initialised after the new preference store is installed and set to 2,
  // which makes the second case below the selected one.
  Game::SkinManager().CurrentSkinId.Init();
  Game::SkinManager().CurrentSkinId.SetValue(2);
  eng::GameObject& object = *Make("skin");
  auto& item = *object.AddComponent<CarSkinItemUI>();
  item.Icon = &MakeImage(object.transform(), "Icon", Place::At({0.5f, 0.5f}, {0, 0}, {100, 100}), glm::vec4(1));
  item.UnlockSprite = std::make_shared<eng::ui::Sprite>("locked", glm::vec2(100));
  item.BgSelect = Make("BgSelect", &object.transform());
  item.BgRandoming = Make("BgRandoming", &object.transform());
  eng::GameObject* anim = Make("Anim", &object.transform());
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->states = {AnimState("Idle", 1.0f, true), AnimState(CarSkinItemUI::kUnlockState, 0.5f)};
  auto* animator = anim->AddComponent<eng::Animator>();
  animator->SetController(controller);
  item.Anim = animator;
  // The item hides its animation object during this frame, so Anim has to be assigned beforehand.
  Step();
  EXPECT_FALSE(anim->activeSelf()) << "the unlock animation waits for its unlock";

  struct Case {
    int id;
    bool unlocked;
    const char* icon;
    bool selected;
  } cases[] = {{1, false, "locked", false}, {2, true, "CarSkinIcon/car2", true}, {3, true, "CarSkinIcon/car3", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Switched on before each Setup to show that filling an entry clears the randoming background
    // left by its previous use.
    item.SetRandoming(true);
    item.Setup(CarSkinInfo{.SkinId = c.id, .Icon = "car" + std::to_string(c.id), .IsUnlock = c.unlocked});
    ASSERT_TRUE(item.Icon->sprite);
    EXPECT_EQ(item.Icon->sprite->name, c.icon);
    EXPECT_EQ(item.BgSelect->activeSelf(), c.selected);
    EXPECT_FALSE(item.BgRandoming->activeSelf());
  }
  // The two backgrounds are independent: both can be on at the same time.
  item.SetSelect(true);
  item.SetRandoming(true);
  EXPECT_TRUE(item.BgSelect->activeSelf());
  EXPECT_TRUE(item.BgRandoming->activeSelf());

  item.PlayunlockAnim();
  EXPECT_TRUE(anim->activeSelf());
  EXPECT_TRUE(animator->IsInState(CarSkinItemUI::kUnlockState));

  int clicks = 0;
  // Adds 1 for this item and 100 for another, so a total of 1 proves one call with the right
  // argument.
  item.onClick.Add([&](CarSkinItemUI& clicked) { clicks += &clicked == &item ? 1 : 100; });
  item.OnClick();
  EXPECT_EQ(clicks, 1);
  eng::SetPrefs(nullptr);
}

}  // namespace
}  // namespace GGame::test
