// The dalgona and bridge rooms as the prefabs build them: seating, lanes, deaths and payouts.
#include "engine/core/Random.h"
#include "game/core/Progression.h"
#include "game/rooms/BridgeGame.h"
#include "game/rooms/DalgonaRoom.h"
#include "game/rooms/GlassRound.h"
#include "tests/rooms/RoomFixture.h"

namespace GGame::test {
namespace {

// Every death puts one bundle per VIP on the table, so ten deaths are expected to leave 10 * 2 =
// 20.
constexpr int kVips = 2;
/// One frame of slack on times read once per frame.
constexpr double kFrameSlack = 0.021;

class DalgonaRoomTest : public RoomFixture {};

TEST_F(DalgonaRoomTest, EachContestantIsShotOneToThreeSecondsAfterSittingAndEveryVipPaysOnce) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    // Seeded before the room is built, so its random choices repeat from run to run. The flag
    // below is also set first, because BuildRoom runs the room's first frame and the room has to
    // be open by then.
    eng::Random::InitState(seed);
    OpeningFlag(OpeningKind::Dalgona, 1)->SetValue(true);
    auto* room = BuildRoom<DalgonaRoom>("DalgonaRoom", {{"slot", 1}, {"columns", 3}, {"rows", 2}}, kVips);
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->Shapes.size(), 6u);
    QueueAll(*room);  // ten contestants for six spots: the room must turn over
    const auto log = Run(25);
    ASSERT_EQ(Paid(log), WoodenRoomEnter::kPlaceCount);
    for (const Watch& w : log) {
      // Without this, a contestant that was never seated would keep -1 and could slip through the
      // range check: paid at 1.5 s, it would read as 2.5 s after sitting.
      ASSERT_GE(w.seatedAt, 0);
      // Both times are noted at the end of a frame, so their difference may be off by a frame;
      // 0.979 s to 3.021 s is accepted.
      EXPECT_GE(w.paidAt - w.seatedAt, 1.0 - kFrameSlack);
      EXPECT_LE(w.paidAt - w.seatedAt, 3.0 + kFrameSlack);
      EXPECT_FALSE(w.person) << "removed after its death";
    }
    EXPECT_EQ(TableHeight(), WoodenRoomEnter::kPlaceCount * kVips);
    Restart();
  }
}

TEST_F(DalgonaRoomTest, AnOpenRoomSeatsAgainWhenItsIslandIsShownAgain) {
  OpeningFlag(OpeningKind::Dalgona, 1)->SetValue(true);
  auto* room = BuildRoom<DalgonaRoom>("DalgonaRoom", {{"slot", 1}, {"columns", 1}, {"rows", 1}});
  island->SetActive(false);
  Step();
  island->SetActive(true);
  // Queued only after the island is shown again, so it takes seating that runs after the hiding to
  // fill the spot.
  QueueAll(*room);
  // Below the shortest sitting time of 1 s, so the one spot cannot have been freed again when it
  // is checked.
  Run(0.2);
  EXPECT_EQ(room->GetShape(), nullptr) << "its only spot is taken";
}

// The dalgona room (slot 1) and the marble room (slot 2) show their money sign once open: at start-up with the flag
// already set, and at the unlock itself.
TEST_F(DalgonaRoomTest, MoneySignShowsOnceTheRoomIsOpen) {
  for (const int slot : {1, 2}) {
    for (const bool openAtStart : {true, false}) {
      SCOPED_TRACE(testing::Message() << "slot " << slot << (openAtStart ? ", open at start" : ", opened now"));
      if (openAtStart) OpeningFlag(OpeningKind::Dalgona, slot)->SetValue(true);
      auto* room = BuildRoom<DalgonaRoom>("DalgonaRoom", {{"slot", slot}, {"columns", 1}, {"rows", 1}});
      ASSERT_NE(room, nullptr);
      ASSERT_TRUE(room->MoneyStack);
      if (openAtStart) {
        island->SetActive(false);  // the island manager shows the current island once it has set up
        Step();
        island->SetActive(true);
      } else {
        // The room is still closed, so the sign must be off here; otherwise the check after the
        // opening would prove nothing.
        EXPECT_FALSE(room->MoneyStack->activeSelf());
        OpeningFlag(OpeningKind::Dalgona, slot)->SetValue(true);
        room->ShowOpened();  // what the unlock zone has the room do once the last guard is in
      }
      Run(0.5);
      EXPECT_TRUE(room->MoneyStack->activeSelf());
      Restart();
    }
  }
}

class BridgeGameTest : public RoomFixture {
protected:
  BridgeGame* room = nullptr;
  // Restart destroys the room along with its island, so a loop over seeds calls this again to get
  // a valid pointer.
  void Open() {
    OpeningFlag(OpeningKind::Bridge, 1)->SetValue(true);
    room = BuildRoom<BridgeGame>("BridgeGame", {{"slot", 1}, {"glassRows", 6}}, kVips);
    ASSERT_NE(room, nullptr);
  }
};

TEST_F(BridgeGameTest, LeftLaneFirstThenRightAndTheThirdWaitsForALadderTop) {
  Open();
  for (int place = 0; place < 3; ++place) watched.push_back(Queue(*room, place));
  // The queue is served from the highest place down: places 2 and 1 take the two lanes and place 0
  // is left.
  Run(0.1);
  EXPECT_TRUE(room->LaneBusy(BridgeGame::kLeftLane));
  EXPECT_TRUE(room->LaneBusy(BridgeGame::kRightLane));
  std::vector<eng::Ref<eng::Transform>> ladder;
  // With both lanes busy there is no lane to give: the result is -1 and the ladder list stays
  // empty.
  EXPECT_EQ(room->GetShape(ladder), -1);
  EXPECT_TRUE(ladder.empty());
  EXPECT_EQ(room->enterZone->GetLastGameIdx(), 0) << "the highest places went first";
  Run(2.7);
  EXPECT_EQ(room->enterZone->GetLastGameIdx(), 0) << "both lanes are still climbing";
  // The three runs add up to 0.1, 2.8 and 3.2 s, so the first climber must reach the glass between
  // the last two.
  Run(0.4);
  EXPECT_EQ(room->enterZone->GetLastGameIdx(), -1) << "the left lane's first contestant reached the glass";
  // Busy again, now with the third contestant.
  EXPECT_TRUE(room->LaneBusy(BridgeGame::kLeftLane));
}

TEST_F(BridgeGameTest, EveryCrosserFallsByItsFourthLandingAndPaysOnce) {
  for (uint32_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    eng::Random::InitState(seed);
    Open();
    QueueAll(*room);
    const auto log = Run(30);
    ASSERT_EQ(Paid(log), WoodenRoomEnter::kPlaceCount);
    for (const Watch& w : log) {
      // jumpsAtFall stays -1 unless the contestant was in a GlassRound when it paid, so this also
      // proves which round it played.
      EXPECT_GE(w.jumpsAtFall, 1);
      EXPECT_LE(w.jumpsAtFall, GlassRound::kLuckyLandings + 1);
      EXPECT_FALSE(w.person) << "removed after its fall";
    }
    EXPECT_EQ(TableHeight(), WoodenRoomEnter::kPlaceCount * kVips);
    Restart();
  }
}

TEST_F(BridgeGameTest, AFallingContestantDropsToTheGroundBeforeItPays) {
  eng::Random::InitState(7);
  Open();
  watched.push_back(Queue(*room, 0));
  // The reference turns false once the contestant is destroyed, which lets the loop and the checks
  // below ask for it after its removal.
  eng::Ref<GamePerson> person = watched.back();
  bool wasUp = false;
  // Ends on the first frame on which Das reads true, so the height checked afterwards is the one
  // at the moment of payment. The frame count is only a limit for a contestant that does not fall.
  for (int frame = 0; frame < 60 * 15 && person && !person->Das; ++frame) {
    Step();
    if (person) wasUp = wasUp || person->transform().position().y > 1.0f;
  }
  ASSERT_TRUE(person);
  EXPECT_TRUE(wasUp) << "it crossed on the glass, above the ground";
  EXPECT_LE(person->transform().position().y, 0.0f);
  Run(1.1);
  EXPECT_FALSE(person);
  Run(1.0);
  EXPECT_EQ(TableHeight(), kVips) << "one bundle per VIP, paid as it reached the ground";
}

}  // namespace
}  // namespace GGame::test
