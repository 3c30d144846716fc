// The upgrade board in the game as it ships: each kind changes what it names on its own island, at once and after a
// restart, and the board's panel shows the model's levels and prices and buys through its buttons.
#include "tests/app/ComposedGameFixture.h"

#include <glm/glm.hpp>
#include <vector>

#include "app/GameLinks.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerController.h"
#include "game/core/Upgrades.h"
#include "game/crowd/Bus.h"
#include "game/crowd/BusStop.h"
#include "game/crowd/MoneyTable.h"
#include "game/economy/Island.h"
#include "game/economy/IslandMan.h"
#include "ui/UpgradePanel.h"

namespace app::test {
namespace {

using GGame::UpgradeKind;

class UpgradeGameTest : public ComposedGameTest {
protected:
  /// A returning player whose first island earns, with cash to spend.
  void SetUp() override {
    ComposedGameTest::SetUp();
    GGame::User& user = GGame::Game::User();
    user.FinishGuide.SetValue(true);
    user.Flag("UnLockBustop1").SetValue(true);
    user.Flag("UnLockDorm1").SetValue(true);
    user.Flag("UnLockWooden1").SetValue(true);
    user.IslandCoins(0)->SetValue(2000);
    user.BankedCoins(0)->SetValue(2000);
    user.MoneyTable(1)->SetValue(40);
  }
  static GGame::Upgrades& Model() { return GameLinks::Process().upgrades; }
  static GGame::PlayerController& Avatar() { return *GGame::GamePlay::Instance()->player; }
  static eng::Transform& OnIsland(const char* name) {
    eng::Transform* island = &GGame::IslandMan::Current()->At(0)->transform();
    eng::GameObject* found = eng::Engine::Current().Find(name);
    EXPECT_TRUE(found && found->transform().IsChildOf(*island)) << name;
    return found->transform();
  }
  /// World units the avatar walks in `seconds` of game time with the stick pushed fully along +x or -x.
  double Walk(double seconds, float along) {
    GGame::PlayerController& avatar = Avatar();
    const glm::vec3 from = avatar.transform().position();
    avatar.playerMoveDir = {along, 0, 0};
    avatar.MoveSpeed = GGame::PlayerController::kSteerSpeed;
    RunSeconds(seconds);
    avatar.MoveSpeed = 0;
    Step(2);
    return glm::distance(glm::vec2(from.x, from.z),
                         glm::vec2(avatar.transform().position().x, avatar.transform().position().z));
  }
  /// Seconds between the next two buses stop 1 sends. The avatar stands in the stop's zone, taking the people in,
  /// so the queue always has room and the stop never waits for it.
  double BusGap() {
    eng::Transform& stop = OnIsland("BusStop1");
    Avatar().transform().setPosition(stop.position());
    const auto buses = [&stop] {
      int n = 0;
      for (eng::Transform* child : stop.children()) n += child->gameObject().GetComponent<GGame::Bus>() ? 1 : 0;
      return n;
    };
    int now = buses();
    std::vector<double> sent;
    RunUntil(
        [&] {
          const int count = buses();
          if (count > now) sent.push_back(eng::Time::timeAsDouble());  // a bus lives shorter than the interval
          now = count;
          return sent.size() >= 2;
        },
        40);
    return sent.size() >= 2 ? sent[1] - sent[0] : -1;
  }
  /// What one pick-up from money table 1 adds to the island's banked balance.
  int OnePickUp() {
    auto* table = OnIsland("MoneyTable1").gameObject().GetComponentInChildren<GGame::MoneyTable>();
    const int before = GGame::Game::User().BankedCoins(0)->Value();
    table->OnTriggerEnter(*Avatar().gameObject().GetComponent<eng::Collider>());
    return GGame::Game::User().BankedCoins(0)->Value() - before;
  }
};

// Each kind, measured where it acts: the walk over game time, the gap between two buses, a bundle's pay at
// pick-up. Level 0 is exactly the game without upgrades; a level bought acts at once.
TEST_F(UpgradeGameTest, EachKindChangesWhatItNamesAtOnce) {
  Compose();
  const GGame::UpgradeRules& rules = Model().Rules();
  const double plainWalk = Walk(1.0, 1);
  EXPECT_NEAR(plainWalk, 7.5, 0.2);
  EXPECT_NEAR(BusGap(), GGame::BusStop::kBusInterval, 0.05);
  EXPECT_EQ(OnePickUp(), 4);  // Cashcount 2, doubled

  for (const auto& entry : GGame::kUpgradeKinds) ASSERT_EQ(Model().Buy(entry.kind, 0), GGame::UpgradeBuy::Bought);
  const double walk = rules.Line(UpgradeKind::WalkSpeed)->percent[0] / 100.0;
  EXPECT_NEAR(Walk(1.0, -1), plainWalk * walk, 0.2);
  // The bus on its way keeps its wait; the one after it comes at the new interval.
  BusGap();
  EXPECT_NEAR(BusGap(), GGame::BusStop::kBusInterval * rules.Line(UpgradeKind::BusInterval)->percent[0] / 100.0, 0.05);
  EXPECT_EQ(OnePickUp(), 5);  // 4 at 125 %
  EXPECT_EQ(Model().Level(UpgradeKind::WalkSpeed, 1), 0) << "island 2 has bought nothing";
}

// The level bought is in the store: the next start walks, sends buses and pays at it, and the board shows it.
TEST_F(UpgradeGameTest, ALevelSurvivesARestart) {
  Compose();
  ASSERT_EQ(Model().Buy(UpgradeKind::BundleValue, 0), GGame::UpgradeBuy::Bought);
  ASSERT_EQ(Model().Buy(UpgradeKind::BundleValue, 0), GGame::UpgradeBuy::Bought);
  const int paid = 2000 - GGame::Game::User().BankedCoins(0)->Value();
  engine.reset();
  engine = std::make_unique<eng::Engine>();
  Compose();
  EXPECT_EQ(Model().Level(UpgradeKind::BundleValue, 0), 2);
  EXPECT_EQ(GGame::Game::User().IslandCoins(0)->Value(), 2000 - paid) << "the price is not handed back at the start";
  EXPECT_EQ(OnePickUp(), 6);  // 4 at 150 %
}

// The pad opens the panel on its island; a press on a row's button buys through the model and the row shows the
// new level and the next price, then MAX; leaving the pad closes it.
TEST_F(UpgradeGameTest, TheBoardShowsLevelsAndPricesAndBuysThroughItsButtons) {
  Compose();
  GGame::PlayerController& avatar = Avatar();
  eng::Transform& pad = OnIsland("UpgradeBoard1");
  const glm::vec3 start = avatar.transform().position();
  avatar.transform().setPosition(pad.position());
  Step(3);
  eng::GameObject* panel = eng::Engine::Current().Find(GGame::UpgradePanel::kSlot);
  ASSERT_TRUE(panel && panel->activeInHierarchy()) << "stepping on the pad opens the panel";
  const GGame::UpgradeLine& line = *Model().Rules().Line(UpgradeKind::WalkSpeed);
  const std::string button = GGame::UpgradePanel::BuyButton(UpgradeKind::WalkSpeed);
  eng::Transform* row = panel->transform().Find("Panel/WalkSpeedRow");
  ASSERT_TRUE(row);
  const auto shown = [row, &button](const char* part) {
    eng::Transform* t =
        part == std::string(GGame::UpgradePanel::kLevelText) ? row->Find(part) : row->Find(button + "/Coin/" + part);
    auto* text = t ? t->gameObject().GetComponent<eng::ui::Text>() : nullptr;
    return text ? text->text : std::string("?");
  };
  EXPECT_EQ(shown(GGame::UpgradePanel::kLevelText), "Level 0/3");
  EXPECT_EQ(shown(GGame::UpgradePanel::kPriceText), std::to_string(line.prices[0]));
  for (int level = 1; level <= line.MaxLevel(); ++level) {
    ASSERT_TRUE(Press(button.c_str()));
    EXPECT_EQ(Model().Level(UpgradeKind::WalkSpeed, 0), level);
    EXPECT_EQ(shown(GGame::UpgradePanel::kLevelText), "Level " + std::to_string(level) + "/3");
  }
  eng::Transform* max = row->Find(button + "/Max");
  ASSERT_TRUE(max);
  EXPECT_TRUE(max->gameObject().activeSelf()) << "MAX at the end";
  EXPECT_FALSE(row->Find(button + "/Coin")->gameObject().activeSelf());
  avatar.transform().setPosition(start);
  Step(3);
  EXPECT_FALSE(panel->activeInHierarchy()) << "stepping off closes it";
}

}  // namespace
}  // namespace app::test
