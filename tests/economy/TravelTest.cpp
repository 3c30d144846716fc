/*
 * Walks the avatar into the gates between three islands and checks the two stages of a trip. On
 * contact the stored island, the hiring panel and the coin counter move to the destination while
 * the old island is still shown; once the pop-up has run its time, the islands switch and the
 * avatar is put down on the new one. SetUp builds the islands and shows the first, so each test
 * begins in front of island one's gate.
 */
#include "game/economy/TravelGate.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/NextIslandUI.h"

namespace GGame::test {
namespace {

// The destination counts from 1, like LevelNum, while ChangeIsland and IslandIndex count from 0. A
// back gate lands the avatar at the destination's BackPos instead of its StartPos.
AnchorDef Gate(std::string name, int to, bool back, glm::vec3 at) {
  return {
      .group = "gates", .name = std::move(name), .pos = at, .size = {4, 2, 1}, .values = {{"to", to}, {"back", back}}};
}

}  // namespace

class TravelTest : public EconomyTest {
protected:
  Island* first = nullptr;
  Island* second = nullptr;
  Island* third = nullptr;

  void SetUp() override {
    Start();
    first = MakeIsland(1, {Gate("Gate1", 2, false, {0, 0, 28})});
    second = MakeIsland(2, {Gate("Gate1", 3, false, {0, 0, 28}), Gate("Gate2", 1, true, {0, 0, -28})});
    third = MakeIsland(3);
    // The islands have to be in the manager's list before one can be picked by index.
    islands->ChangeIsland(0, false);
    counter->SetLevel();
    Step(2);
  }
  // Gate names repeat from island to island, so the search starts at the given island's own group.
  eng::Transform& GateOf(Island& island, const char* name) { return *island.transform().Find("gates")->Find(name); }
};

TEST_F(TravelTest, Gate_RetargetsCounterAndPanelBeforeThePopUpSwitches) {
  User& u = Game::User();
  WalkTo(GateOf(*first, "Gate1").position());
  // Before the switch: stored island, panel and counter already follow the new island; the old one is shown.
  EXPECT_EQ(u.LevelNum(), 2);
  EXPECT_EQ(hiring.IslandIndex(), 1);
  EXPECT_EQ(counter->CoinNum->text, std::to_string(u.IslandCoins(1)->Value()));
  EXPECT_TRUE(first->gameObject().activeSelf());
  ASSERT_NE(NextIslandUI::Instance(), nullptr);

  // Coins changing on the island being left must no longer reach the counter; those of the
  // destination must.
  u.IslandCoins(0)->SetValue(5);
  EXPECT_EQ(counter->CoinNum->text, std::to_string(u.IslandCoins(1)->Value()));
  u.IslandCoins(1)->SetValue(77);
  EXPECT_EQ(counter->CoinNum->text, "77");

  Run(kTravelShow + 1.2);
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_TRUE(second->gameObject().activeSelf());
  EXPECT_EQ(avatar->transform().position().x, second->StartPos.x);
  EXPECT_EQ(NextIslandUI::Instance(), nullptr);  // the pop-up destroyed itself
}

TEST_F(TravelTest, Gate_SecondGateWhilePopUpIsOpenIsIgnored) {
  User& u = Game::User();
  WalkTo(GateOf(*first, "Gate1").position());
  // A gate of another island, entered before the switch.
  second->gameObject().SetActive(true);
  WalkTo(GateOf(*second, "Gate1").position());
  Run(kTravelShow + 1.2);
  EXPECT_EQ(u.LevelNum(), 2);
  EXPECT_EQ(hiring.IslandIndex(), 1);
  EXPECT_EQ(counter->last, &u.IslandCoins(1)->onChanged);
  EXPECT_TRUE(second->gameObject().activeSelf());
  EXPECT_FALSE(third->gameObject().activeSelf());
}

TEST_F(TravelTest, BackGate_StoresTheEarlierIslandAndArrivesAtItsBackPosition) {
  islands->ChangeIsland(1, false);
  Step(2);
  WalkTo(GateOf(*second, "Gate2").position());
  EXPECT_EQ(Game::User().LevelNum(), 1);
  Run(kTravelShow + 1.2);
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_FALSE(second->gameObject().activeSelf());
  // The layout puts the start at z = -8 and the back position at z = 16, so z tells the two
  // arrivals apart.
  EXPECT_EQ(avatar->transform().position().z, first->BackPos.z);
}

}  // namespace GGame::test
