// The interface at five phone and tablet sizes, measured from the UI tree as the renderer walks it (headless, no
// pixels): the HUD fresh, after 900 s of autoplay, and with each pop-up open. A case fails when an element leaves
// the safe area, two texts or two buttons of one screen overlap, a text is too small to read or spills out of its
// box. tests/layout/screenshots writes the matching pictures for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameLinks.h"
#include "engine/render/Camera.h"
#include "engine/render/LabelLayout.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/IslandBot.h"
#include "game/core/IncomeBoost.h"
#include "prefabs/UpgradeBoardPrefab.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "tests/app/ComposedGameFixture.h"
#include "ui/IslandBanner.h"
#include "ui/NextGoal.h"
#include "ui/UIManager.h"
#include "ui/UpgradePanel.h"
#include "ui/WelcomeBack.h"

namespace app::test {
namespace {

using eng::ui::Rect;

// Pixels of a line of type below which a text is not read at arm's length.
constexpr float kLegiblePixels = 10.0f;
// Canvas units two rects may share (anti-aliased edges, rounding of anchored positions).
constexpr float kSlack = 1.0f;

struct ScreenSize {
  int width, height;
  eng::ui::SafeInsets insets;
};
// Phones without and with a notch and home bar, a small tablet, a tall high-density phone.
const ScreenSize kSizes[] = {{360, 640, {}},
                             {390, 844, {0, 0, 47, 34}},
                             {412, 915, {0, 0, 24, 0}},
                             {768, 1024, {}},
                             {1080, 2400, {0, 0, 110, 60}}};

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x + kSlack < b.max().x && b.min.x + kSlack < a.max().x && a.min.y + kSlack < b.max().y &&
         b.min.y + kSlack < a.max().y;
}
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max().x <= outer.max().x + kSlack && inner.max().y <= outer.max().y + kSlack;
}
std::string Describe(const Rect& r) {
  std::ostringstream s;
  s << "[" << r.min.x << "," << r.min.y << " " << r.size.x << "x" << r.size.y << "]";
  return s.str();
}

// Where the ink of a text goes: its measured line box placed in its rect by its alignment.
Rect InkOf(const eng::ui::Text& text, const Rect& box) {
  const glm::vec2 size{text.preferredWidth(), text.preferredHeight()};
  const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
  const float x = column == 0 ? box.min.x : column == 1 ? box.center().x - size.x * 0.5f : box.max().x - size.x;
  const float y = row == 0 ? box.max().y - size.y : row == 1 ? box.center().y - size.y * 0.5f : box.min.y;
  return Rect{{x, y}, size};
}

struct Element {
  std::string path;
  std::string group;  // the screen it belongs to: elements of different screens may cover each other
  const eng::Transform* transform;
  Rect rect;
  const eng::ui::Text* text = nullptr;
  bool button = false;
};

bool Below(const Element& a, const Element& b) {
  for (const eng::Transform* t = a.transform; t; t = t->parent())
    if (t == b.transform) return true;
  return false;
}

class LayoutCheckTest : public ComposedGameTest {
protected:
  void TearDown() override {
    GGame::WelcomeBack::now = nullptr;
    GGame::IncomeBoost::now = nullptr;
    ComposedGameTest::TearDown();
  }

  // The screen an element belongs to: the canvas's child it sits under, or for the pop-up layers the layer's child.
  static std::string GroupOf(const eng::Transform& t) {
    const GGame::UIManager* ui = GGame::UIManager::Instance();
    std::vector<const eng::Transform*> chain;
    for (const eng::Transform* p = &t; p; p = p->parent()) chain.push_back(p);
    std::reverse(chain.begin(), chain.end());
    if (chain.size() < 2) return chain.front()->gameObject().name;
    const eng::Transform* top = chain[1];
    const bool layer = ui && (top == ui->Popup.Get() || top == ui->Top.Get());
    return layer && chain.size() > 2 ? top->gameObject().name + "/" + chain[2]->gameObject().name
                                     : top->gameObject().name;
  }

  static std::string PathOf(const eng::Transform& t) {
    std::string path;
    for (const eng::Transform* p = &t; p; p = p->parent()) path = "/" + p->gameObject().name + path;
    return path;
  }

  // Every problem the interface shows now at one size, one line each.
  std::vector<std::string> Problems(const ScreenSize& size) {
    eng::ui::Screen& screen = eng::ui::GetScreen();
    screen.FitWindow({static_cast<float>(size.width), static_cast<float>(size.height)});  // as a window does
    screen.SetSafeInsets(size.insets);
    std::vector<std::string> problems;
    const std::vector<eng::ui::CanvasDraw> canvases = eng::ui::BuildDrawLists();
    WorldLabelProblems(canvases, problems);
    for (const eng::ui::CanvasDraw& canvas : canvases) {
      const Rect area = canvas.canvas->rect();
      std::vector<Element> elements;
      for (const eng::ui::DrawItem& item : canvas.items) {
        const eng::Transform& t = item.graphic->transform();
        Element e{PathOf(t), GroupOf(t), &t,
                  item.rect, item.text,  t.gameObject().GetComponent<eng::ui::Button>() != nullptr};
        if (e.text && e.text->VisibleText().empty()) continue;
        const bool fills = e.rect.size.x >= area.size.x - kSlack && e.rect.size.y >= area.size.y - kSlack;
        if (!fills && !Inside(e.rect, area))
          problems.push_back(e.path + " " + Describe(e.rect) + " leaves the safe area " + Describe(area));
        if (e.text) {
          const float pixels = e.text->fontSize * canvas.pixelsPerUnit;
          if (pixels < kLegiblePixels)
            problems.push_back(e.path + " '" + e.text->VisibleText() + "' is " + std::to_string(pixels) + " px tall");
          const Rect ink = InkOf(*e.text, e.rect);
          if (!Inside(ink, e.rect))
            problems.push_back(e.path + " '" + e.text->VisibleText() + "' " + Describe(ink) + " spills out of " +
                               Describe(e.rect));
          e.rect = ink;
        }
        elements.push_back(std::move(e));
      }
      for (size_t i = 0; i < elements.size(); ++i)
        for (size_t j = i + 1; j < elements.size(); ++j) {
          const Element& a = elements[i];
          const Element& b = elements[j];
          const bool sameKind = (a.text && b.text) || (a.button && b.button);
          if (!sameKind || a.group != b.group || Below(a, b) || Below(b, a)) continue;
          if (Overlap(a.rect, b.rect))
            problems.push_back(a.path + " " + Describe(a.rect) + " overlaps " + b.path + " " + Describe(b.rect));
        }
    }
    return problems;
  }

  // The world labels as the renderer would place them: each one drawn is legible, clear of the others and the HUD.
  static void WorldLabelProblems(const std::vector<eng::ui::CanvasDraw>& canvases, std::vector<std::string>& problems) {
    eng::render::Camera* camera = eng::render::Camera::main();
    if (!camera) return;
    const std::vector<Rect> hud = eng::render::HudBlockers(canvases, 1.0f);
    const auto shown = eng::render::LayOutLabels(*camera, eng::ui::GetScreen().size(), hud);
    for (size_t i = 0; i < shown.size(); ++i) {
      const std::string name = "label '" + shown[i].label->text + "' " + Describe(shown[i].box.rect);
      if (shown[i].box.rect.size.y < kLegiblePixels) problems.push_back(name + " is too small");
      for (const Rect& r : hud)
        if (Overlap(shown[i].box.rect, r)) problems.push_back(name + " is under the HUD at " + Describe(r));
      for (size_t j = i + 1; j < shown.size(); ++j)
        if (Overlap(shown[i].box.rect, shown[j].box.rect))
          problems.push_back(name + " covers '" + shown[j].label->text + "'");
    }
  }

  void ExpectCleanAtEverySize(const std::string& what) {
    for (const ScreenSize& size : kSizes) {
      const std::vector<std::string> problems = Problems(size);
      std::string all;
      for (const std::string& p : problems) all += "\n  " + p;
      EXPECT_TRUE(problems.empty()) << what << " at " << size.width << "x" << size.height << ":" << all;
    }
  }

  // Each pop-up of the island game opened over the game as it stands, checked, then closed again.
  void ExpectCleanPopUps() {
    GGame::UIManager* ui = GGame::UIManager::Instance();
    ASSERT_NE(ui, nullptr);
    const struct {
      const char* name;
      std::function<void()> open;
    } popups[] = {
        {"settings", [&] { ui->ShowSettingScreen(); }},
        {"shop", [&] { ui->ShowShopScreen(); }},
        {"hiring panel", [&] { ui->ShowHirePop(); }},
        {"island list", [] { GGame::GamePlay::Instance()->EnterHallState(); }},
        {"travel", [&] { ui->ShowNextIslandUI(2, false); }},
        {"no money", [&] { ui->ShowNoMoney(); }},
        {"full", [&] { ui->ShowFull(); }},
        {"island banner", [] { GGame::IslandBanner::Current()->AnnounceCleared(3); }},
    };
    for (const auto& popup : popups) {
      popup.open();
      RunSeconds(2.5);  // opening animations end and late buttons show
      ExpectCleanAtEverySize(popup.name);
      GGame::UIManager::ClearLayer(ui->Popup.Get());
      GGame::UIManager::ClearLayer(ui->Top.Get());
      ui->ShowGameUI();
      GGame::GamePlay::Instance()->EnterGameState();
      RunSeconds(1.0);
    }
  }
};

TEST_F(LayoutCheckTest, FreshGameAndItsPopUps) {
  Compose();
  RunSeconds(1.0);
  ExpectCleanAtEverySize("fresh HUD");
  ExpectCleanPopUps();
}

TEST_F(LayoutCheckTest, AfterFifteenMinutesOfAutoplay) {
  Compose();
  eng::GameObject* bot = eng::CreateGameObject("AutoPlayer");  // as the binary's --autoplay does
  eng::DontDestroyOnLoad(*bot);
  auto* player = bot->AddComponent<GGame::AutoPlayer>();
  player->route.clear();
  player->play = GGame::PlayIslands;
  RunSeconds(900.0);
  EXPECT_GT(GGame::Game::User().UnlockIslandCount(0)->Value(), 3) << "the bot opened the first island's way";
  ExpectCleanAtEverySize("HUD after 900 s");
}

// The upgrade board's panel on an island that earns (prices, one row at MAX) and on one that does not yet (each
// row says why it sells nothing).
TEST_F(LayoutCheckTest, UpgradeBoardPanel) {
  GGame::User& user = GGame::Game::User();
  user.FinishGuide.SetValue(true);
  user.Flag("UnLockBustop1").SetValue(true);
  user.Flag("UnLockDorm1").SetValue(true);
  user.Flag("UnLockWooden1").SetValue(true);
  eng::Prefs().SetInt(GGame::Upgrades::LevelKey(GGame::UpgradeKind::BusInterval, 0), 3);
  eng::Prefs().SetInt(GGame::NextGoal::kEnableKey, 0);  // the panel alone: the edge arrow's place is another test's
  Compose();
  RunSeconds(1.0);
  GGame::UpgradePanel* panel =
      GGame::MountUpgradePanel(*GGame::UIManager::Instance(), app::GameLinks::Process().upgrades);
  ASSERT_NE(panel, nullptr);
  for (int island : {0, 1}) {
    panel->Open(island);
    RunSeconds(0.5);
    ExpectCleanAtEverySize(island == 0 ? "upgrade board" : "upgrade board before its island earns");
  }
  panel->Close();
}

TEST_F(LayoutCheckTest, WelcomeBackPopUp) {
  const int64_t seen = 1'800'000'000;
  GGame::Game::User().FinishGuide.SetValue(true);
  eng::Prefs().SetString(GGame::WelcomeBack::kLastSeenKey, std::to_string(seen));
  eng::Prefs().SetFloat(GGame::WelcomeBack::IncomeKey(0), 2.5f);
  GGame::WelcomeBack::now = [seen] { return seen + 4000; };
  Compose();
  RunSeconds(2.0);
  ASSERT_GT(engine->FindObjectOfType<GGame::WelcomeBack>()->Offer(), 0);
  ExpectCleanAtEverySize("welcome back");
}

// The boost's place on a returning player's HUD: its offer, and its countdown while one runs.
TEST_F(LayoutCheckTest, BoostOfferAndCountdown) {
  const int64_t now = 1'800'000'000;
  for (const int64_t left : {0, 100}) {
    SCOPED_TRACE(left ? "countdown" : "offer");
    TearDown();
    SetUp();
    GGame::Game::User().FinishGuide.SetValue(true);
    eng::Prefs().SetString(GGame::IncomeBoost::kUntilKey, std::to_string(now + left));
    GGame::IncomeBoost::now = [now] { return now; };
    Compose();
    RunSeconds(1.0);
    const eng::GameObject* shown = engine->Find(left ? "BoostCountdown" : "boost");
    ASSERT_TRUE(shown && shown->activeInHierarchy());
    ExpectCleanAtEverySize(left ? "boost countdown" : "boost offer");
  }
}

// A tap where a button is drawn reaches it, with a notch and a home bar too (a press point and the hit test agree).
TEST_F(LayoutCheckTest, EveryHudButtonTakesATapWhereItIsDrawn) {
  Compose();
  RunSeconds(3.0);
  for (const ScreenSize& size : kSizes) {
    eng::ui::GetScreen().FitWindow({static_cast<float>(size.width), static_cast<float>(size.height)});
    eng::ui::GetScreen().SetSafeInsets(size.insets);
    int buttons = 0;
    for (const char* name : {"settings", "shop", "back", "reset"}) {
      eng::ui::Button* button = eng::ui::FindButton(name);
      if (!button) continue;
      ++buttons;
      const eng::ui::Graphic* hit = eng::ui::GetEventSystem().Raycast(eng::ui::PressPoint(*button));
      EXPECT_TRUE(hit &&
                  (&hit->gameObject() == &button->gameObject() || hit->transform().IsChildOf(button->transform())))
          << name << " at " << size.width << "x" << size.height << " hit " << (hit ? PathOf(hit->transform()) : "none");
    }
    EXPECT_EQ(buttons, 4);
  }
}

// A pop-up's backdrop dims the whole screen, what lies under a notch and a home bar included, while its panel keeps
// to the safe area.
TEST_F(LayoutCheckTest, APopUpsBackdropCoversTheNotchToo) {
  Compose();
  RunSeconds(1.0);
  GGame::UIManager::Instance()->ShowSettingScreen();
  RunSeconds(3.0);
  const ScreenSize& notched = kSizes[1];
  eng::ui::GetScreen().FitWindow({static_cast<float>(notched.width), static_cast<float>(notched.height)});
  eng::ui::GetScreen().SetSafeInsets(notched.insets);
  int backdrops = 0;
  for (const eng::ui::CanvasDraw& canvas : eng::ui::BuildDrawLists())
    for (const eng::ui::DrawItem& item : canvas.items)
      if (item.graphic->gameObject().name == "Backdrop") {
        ++backdrops;
        const Rect pixels{item.rect.min * canvas.pixelsPerUnit, item.rect.size * canvas.pixelsPerUnit};
        EXPECT_NEAR(pixels.min.y, 0.0f, 0.5f);
        EXPECT_NEAR(pixels.max().y, static_cast<float>(notched.height), 0.5f);
      }
  EXPECT_EQ(backdrops, 1);
  EXPECT_TRUE(Problems(notched).empty());
}

}  // namespace
}  // namespace app::test
