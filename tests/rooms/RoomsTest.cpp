/*
 * Tests the money tables, the VIPs that pay onto them, the avatar that empties them and the
 * red-light room, all put together by hand from single components. Payments raise a height stored
 * with the user, a table rebuilds its bundles from that height on its first frame, and an avatar
 * standing on it turns bundles into coins. The tests therefore compare the stored height, the
 * bundles and the label with one another. Fields are filled in before the first Step, because
 * components start up on it and read them there.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/TextMesh.h"
#include "game/core/PlayerController.h"
#include "game/core/Progression.h"
#include "game/crowd/FirePoint.h"
#include "game/crowd/GamePerson.h"
#include "game/crowd/MoneyTable.h"
#include "game/crowd/VipPerson.h"
#include "prefabs/CashPrefab.h"
#include "prefabs/PersonPrefabs.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "game/rooms/Doll.h"
#include "game/rooms/RedLightRound.h"
#include "game/rooms/WoodenGame.h"
#include "game/rooms/WoodenRoomEnter.h"
#include "tests/game/StandInLinks.h"
#include "tests/physics/PhysicsFixture.h"

namespace GGame {
namespace {

class RoomsTest : public eng::test::PhysicsTest {
protected:
  User& user = Game::User();
  Wallet wallet{user};
  test::StandInLinks stand;

  // The user comes from Game::User() and is not made for the test, so the heights, balances and
  // flag that the tests rely on are written here. Balances start at 100, which is why three
  // bundles of 6 later give 118.
  void SetUp() override {
    user.SetIslands(ProfileIslands(Rules()));  // the shipped islands' tables
    for (int slot = 1; slot <= 8; ++slot) user.MoneyTable(slot)->SetValue(0);
    user.IslandCoins(0)->SetValue(100);
    user.BankedCoins(0)->SetValue(100);
    user.Flag("UnLockWooden1").SetValue(false);
  }

  // Returns a table that has not started yet. The caller must Step once before the bundles, the
  // label and the doubled Cashcount can be read; editorCash 3 then makes each bundle worth 6.
  MoneyTable* MakeTable(int editorCash, int storedHeight, glm::vec3 at = {0, 0, 0}) {
    // Stored before the component exists, so the table finds this height when it starts.
    user.MoneyTable(1)->SetValue(storedHeight);
    eng::GameObject* go = Make("Table");
    go->transform().setPosition(at);
    auto* box = go->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 1, 2};
    go->AddComponent<eng::render::TextMesh>();
    auto* table =
        go->AddComponent<MoneyTable>(stand, wallet, stand.upgrades, stand.models.tutorial, stand.models.hiring);
    table->text = go->GetComponent<eng::render::TextMesh>();
    table->cash = CreateCash;
    table->Cashcount = editorCash;
    table->num = 1;
    table->IsNum = 0;
    return table;
  }
};

TEST_F(RoomsTest, SlotLayoutStacksTwoRowsOfThreePerLayer) {
  const glm::vec3 start{-0.02f, 0.004f, 0.005f};
  struct Case {
    int slot;
    glm::vec3 offset;
  };
  // The expected offsets follow from the slot number: x is 0.02 times slot % 3, z is -0.01 in
  // every second row of three, and y grows by 0.004 per six slots. Slot 59 is column 2, second
  // row, layer 9, which gives 0.04, -0.01 and 0.036.
  for (const Case& c : {Case{0, {0, 0, 0}}, Case{2, {0.04f, 0, 0}}, Case{3, {0, 0, -0.01f}},
                        Case{7, {0.02f, 0.004f, 0}}, Case{59, {0.04f, 0.036f, -0.01f}}}) {
    const glm::vec3 got = MoneyTable::SlotPosition(start, c.slot) - start;
    EXPECT_NEAR(got.x, c.offset.x, 1e-6f) << c.slot;
    EXPECT_NEAR(got.y, c.offset.y, 1e-6f) << c.slot;
    EXPECT_NEAR(got.z, c.offset.z, 1e-6f) << c.slot;
  }
}

TEST_F(RoomsTest, StoredStackIsRebuiltWithDoubledCashcount) {
  MoneyTable* table = MakeTable(3, 4);
  Step();
  EXPECT_EQ(table->Cashcount, 6);
  ASSERT_EQ(table->objs.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 p = table->objs[static_cast<size_t>(i)]->transform().localPosition();
    EXPECT_NEAR(glm::distance(p, table->emptys[static_cast<size_t>(i)]), 0.0f, 1e-6f);
  }
  // Four bundles at the doubled value: 4 * 6 = 24.
  EXPECT_EQ(table->text->text, "$24");
}

// A stored height is the player's money whatever its size: it is kept, and only the bundles drawn are bounded.
// Standing on the table takes every stored bundle, drawn or not. A height below 0 holds nothing and is stored as 0.
TEST_F(RoomsTest, StoredHeightIsKeptAndOnlyTheDrawnBundlesAreBounded) {
  struct Case {
    int stored, kept, drawn;
  };
  // The last case asks for one bundle more than there are slots and still expects it drawn:
  // kMaxDrawn is the limit on drawing, not kSlotCount.
  for (const Case c : {Case{650, 650, MoneyTable::kMaxDrawn}, Case{1000000, 1000000, MoneyTable::kMaxDrawn},
                       Case{INT_MAX, INT_MAX, MoneyTable::kMaxDrawn}, Case{-5, 0, 0},
                       Case{MoneyTable::kSlotCount + 1, MoneyTable::kSlotCount + 1, MoneyTable::kSlotCount + 1}}) {
    SCOPED_TRACE(c.stored);
    MoneyTable* table = MakeTable(3, c.stored);
    Step();
    EXPECT_EQ(table->objs.size(), static_cast<size_t>(c.drawn));
    // Read from the preferences by key and not through the user, so it shows what the next start
    // would load.
    EXPECT_EQ(eng::Prefs().GetInt("MoneyTable1_1"), c.kept);
    if (c.kept > 0) {
      // Widened before multiplying, since INT_MAX * 6 = 12884901882 does not fit in an int.
      EXPECT_EQ(table->text->text, "$" + std::to_string(int64_t{c.kept} * 6));
    }
    // Removed before the next case, which puts another table on the same stored slot.
    eng::Destroy(table->gameObject());
    Step();
  }
  // 650 stored: all 650 are collected, one per physics step, the 50 undrawn ones too.
  user.IslandCoins(0)->SetValue(0);
  // Both balances start at 0 here, so the totals below are the collected cash alone: 650 * 6 =
  // 3900.
  user.BankedCoins(0)->SetValue(0);
  MakeTable(3, 650);
  Step();
  MakeAvatar({0, 0, 0})->AddComponent<PlayerController>(stand.models.tutorial, stand.models.hiring, stand,
                                                        stand.upgrades);
  // Ten steps more than there are bundles.
  Step(660);
  EXPECT_EQ(user.MoneyTable(1)->Value(), 0);
  EXPECT_EQ(user.IslandCoins(0)->Value(), 650 * 6);
  EXPECT_EQ(user.BankedCoins(0)->Value(), 650 * 6);
}

TEST_F(RoomsTest, StandingOnTableTakesOneBundlePerStepAndCreditsAsItLeaves) {
  MoneyTable* table = MakeTable(3, 3);
  Step();
  eng::GameObject* avatar = MakeAvatar({0, 0, 0});
  avatar->AddComponent<PlayerController>(stand.models.tutorial, stand.models.hiring, stand, stand.upgrades);
  std::vector<int> heights;
  // The fourth step finds the table empty: the height must stay at 0 and not go below it.
  for (int i = 0; i < 4; ++i) {
    Step();
    heights.push_back(user.MoneyTable(1)->Value());
  }
  EXPECT_EQ(heights, (std::vector<int>{2, 1, 0, 0}));
  // Credited at take-off: the balances hold the cash even though the bundles are still flying.
  EXPECT_EQ(user.IslandCoins(0)->Value(), 118);
  EXPECT_EQ(user.BankedCoins(0)->Value(), 118);
  EXPECT_EQ(table->InFlight(), 3);
  RunSeconds(1.2);
  EXPECT_EQ(table->InFlight(), 0);
  // Unchanged after the landing, so a bundle is credited once, at take-off, and not again when it
  // arrives.
  EXPECT_EQ(user.IslandCoins(0)->Value(), 118);
  EXPECT_EQ(table->text->text, "$0");
}

TEST_F(RoomsTest, EachDeathPaysEveryVipOfTheRoomOnce) {
  MoneyTable* table = MakeTable(5, 0, {20, 0, 0});
  eng::GameObject* roomObject = Make("WoodenGame");
  auto* room = roomObject->AddComponent<WoodenGame>(stand.models.hiring);
  // Hides the fixture's member of the same name for the rest of the test, hence this->stand below.
  eng::GameObject* stand = Make("Stand");
  for (int i = 0; i < 2; ++i) {
    auto* vip = Make("Vip", &stand->transform())->AddComponent<VipPerson>(this->stand.models.tutorial);
    vip->MoneyTable = table;
    vip->Cash = CreateCash;
    room->vipPeople.push_back(vip);
  }
  Step();
  // Two calls stand for two deaths: 2 deaths * 2 VIPs = 4 bundles, worth 5 * 2 = 10 each, so the
  // label ends at $40.
  room->PayVips();
  room->PayVips();
  EXPECT_EQ(user.MoneyTable(1)->Value(), 4) << "stored when paid, before the bundles rise";
  RunSeconds(1.1);
  EXPECT_EQ(table->objs.size(), 4u);
  // Still 4 after the bundles have arrived: they were counted when paid and must not be counted
  // again on landing.
  EXPECT_EQ(user.MoneyTable(1)->Value(), 4);
  EXPECT_EQ(table->text->text, "$40");
}

// A game that ends while the paid bundles still rise finds them on the table at the next start.
TEST_F(RoomsTest, BundlesStillRisingAtQuitAreOnTheTableNextStart) {
  MoneyTable* table = MakeTable(5, 0, {20, 0, 0});
  auto* vip = Make("Vip", &Make("Stand")->transform())->AddComponent<VipPerson>(stand.models.tutorial);
  vip->MoneyTable = table;
  vip->Cash = CreateCash;
  Step();
  vip->ThrowCash();
  vip->ThrowCash();
  RunSeconds(0.5);
  eng::Destroy(table->gameObject());  // the game ends mid-rise
  eng::Destroy(vip->gameObject());
  Step();
  // MakeTable overwrites the stored height, so it is handed the value just read; the new table
  // starts from the 2 bundles paid before the end.
  MoneyTable* again = MakeTable(5, user.MoneyTable(1)->Value(), {20, 0, 0});
  Step();
  EXPECT_EQ(again->objs.size(), 2u);
  EXPECT_EQ(again->text->text, "$20");
}

/// A red-light room with one spot, its doll and entry zone; the room is open.
class RedLightTest : public RoomsTest {
protected:
  WoodenGame* room = nullptr;
  eng::GameObject* island = nullptr;

  // The room, its spot and its doll point at one another, so they are all connected before the
  // closing Step gives the room its first frame. The flag is set first and idx matches its number,
  // which makes this room open from the start.
  void BuildRoom() {
    user.Flag("UnLockWooden1").SetValue(true);
    island = Make("Island1");
    eng::GameObject* go = Make("WoodenGame1", &island->transform());
    room = go->AddComponent<WoodenGame>(stand.models.hiring);
    room->idx = 1;
    eng::GameObject* spot = Make("Spot", &go->transform());
    spot->transform().setLocalPosition({0, 0, -3});
    spot->transform().setLocalScale(glm::vec3(16.0f));
    spot->AddComponent<FirePoint>()->room = room;
    room->Shapes.push_back(&spot->transform());
    room->EnterPath = &Make("EnterPath", &go->transform())->transform();
    room->EnterPath->setLocalPosition({0, 0, 3});
    eng::GameObject* zone = Make("EnterZone", &go->transform());
    zone->transform().setLocalPosition({0, 0, 7});
    zone->transform().setLocalScale(glm::vec3(50.0f));
    room->enterZone = zone->AddComponent<WoodenRoomEnter>(stand.models.tutorial);
    eng::GameObject* dollObject = Make("Doll", &go->transform());
    room->doll = dollObject->AddComponent<Doll>();
    room->doll->wooden = room;
    Step();
  }

  // Puts a contestant straight into the entry zone, without an avatar handing it over. It needs
  // the Wait type, the one a contestant has once it stands in its place. `place` must be below
  // WoodenRoomEnter::kPlaceCount.
  GamePerson* Queue(int place) {
    eng::GameObject* go = ContestantPrefab()(&room->enterZone->transform());
    auto* person = go->GetComponent<GamePerson>();
    person->GameType = GamePersonType::Wait;
    room->enterZone->Games[static_cast<size_t>(place)] = person;
    return person;
  }

  // A contestant counts as seated only as a direct child of the room's one spot; while it queues,
  // its parent is the entry zone.
  bool Seated(const GamePerson* person) const { return person->transform().parent() == room->Shapes[0].Get(); }
};

TEST_F(RedLightTest, ShotFromTheSeventhStepOnAndAlwaysAtTheTwelfth) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    eng::Random::InitState(seed);
    BuildRoom();
    GamePerson* person = Queue(0);
    eng::Ref<GamePerson> alive = person;
    int lastStep = 0;
    // At most 18 s of frames; a contestant still on its spot by then is judged by the steps it has
    // taken so far.
    for (int frame = 0; frame < 60 * 18 && alive; ++frame) {
      Step();
      // The round is read only while the contestant sits, so lastStep keeps the last count seen
      // before the shot. The cast gives null for any other kind of round.
      const auto* round = alive && Seated(alive.Get()) ? dynamic_cast<const RedLightRound*>(alive->Round()) : nullptr;
      if (round) lastStep = round->StepsTaken();
      if (alive && alive->transform().parent() == nullptr) break;  // shot: it left its spot
    }
    // lastStep is still 0 if the contestant was never seated, so that case fails here too.
    EXPECT_GE(lastStep, RedLightRound::kFirstDeadlyStep) << "seed " << seed;
    EXPECT_LE(lastStep, RedLightRound::kLastStep) << "seed " << seed;
    eng::Destroy(*island);
    // The shot contestant has no parent any more and does not go with the island; this time lets
    // it play out before the next seed.
    RunSeconds(2);
  }
}

TEST_F(RedLightTest, SeatingRestartsWhenTheIslandIsShownAgain) {
  BuildRoom();
  island->SetActive(false);
  Step();
  island->SetActive(true);
  // Queued after the island is shown again, so only seating that has started anew can move it to
  // the spot.
  GamePerson* person = Queue(0);
  RunSeconds(0.2);
  EXPECT_TRUE(Seated(person));
  // Seating also has to clear the place in the queue, or the room would be offered the same
  // contestant again.
  EXPECT_EQ(room->enterZone->GetLastGameIdx(), -1);
}

}  // namespace
}  // namespace GGame
