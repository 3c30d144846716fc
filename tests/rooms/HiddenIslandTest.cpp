// Rooms whose island is hidden in the middle of an effect (travel hides it): what a routine was doing when the
// hiding cut it short is finished or undone, so the island looks and counts right when it is shown again.
#include "engine/core/Random.h"
#include "game/core/Progression.h"
#include "game/crowd/FirePoint.h"
#include "game/crowd/VipPerson.h"
#include "game/rooms/BridgeGame.h"
#include "game/rooms/GlassPane.h"
#include "game/rooms/WoodenGame.h"
#include "tests/rooms/RoomFixture.h"

namespace GGame::test {
namespace {

constexpr int kVips = 2;

class HiddenIslandTest : public RoomFixture {
protected:
  /// Hides the island for `seconds`; what the watched contestants did meanwhile.
  std::vector<Watch> Hide(double seconds) {
    island->SetActive(false);
    auto log = Run(seconds);
    island->SetActive(true);
    return log;
  }
  std::vector<VipPerson*> Vips() const { return island->GetComponentsInChildren<VipPerson>(true); }
  bool EffectShown() const {
    for (const VipPerson* vip : Vips())
      if ((vip->CashFly && vip->CashFly->activeSelf()) ||
          (vip->ConfettiDirectionalRainbow && vip->ConfettiDirectionalRainbow->activeSelf()))
        return true;
    return false;
  }
  std::vector<GlassPane*> Panes() const { return island->GetComponentsInChildren<GlassPane>(true); }
  bool SomePaneBroken() const {
    for (const GlassPane* pane : Panes())
      if (pane->broken) return true;
    return false;
  }
};

// A pane broken shortly before the island is hidden is whole again when it is shown.
TEST_F(HiddenIslandTest, GlassPaneBrokenBeforeTheHidingIsWholeWhenShown) {
  for (const double afterBreak : {0.05, 1.0, 1.95}) {
    SCOPED_TRACE(afterBreak);
    eng::Random::InitState(3);
    OpeningFlag(OpeningKind::Bridge, 1)->SetValue(true);
    auto* room = BuildRoom<BridgeGame>("BridgeGame", {{"slot", 1}, {"glassRows", 6}}, kVips);
    ASSERT_NE(room, nullptr);
    watched.push_back(Queue(*room, 0));
    for (int frame = 0; frame < 60 * 20 && !SomePaneBroken(); ++frame) Step();
    ASSERT_TRUE(SomePaneBroken());
    Run(afterBreak);
    Hide(3.0);
    Run(3.0);  // a fall cut short goes on through its pane, which mends 2 s later
    EXPECT_FALSE(SomePaneBroken());
    EXPECT_EQ(TableHeight(), kVips) << "the fallen contestant paid once";
    Restart();
  }
}

// The cash-fly and confetti of a payment are off after the island was hidden in the second they show.
TEST_F(HiddenIslandTest, VipEffectsEndWhenTheIslandIsHiddenWhileTheyShow) {
  for (const double afterPayment : {0.0, 0.5, 0.95}) {
    SCOPED_TRACE(afterPayment);
    OpeningFlag(OpeningKind::Wooden, 1)->SetValue(true);
    auto* room = BuildRoom<WoodenGame>("WoodenGame", {{"slot", 1}, {"spots", 2}}, kVips);
    ASSERT_NE(room, nullptr);
    room->PayVips();
    ASSERT_TRUE(EffectShown());
    Run(afterPayment);
    Hide(2.0);
    Step();
    EXPECT_FALSE(EffectShown());
    EXPECT_EQ(TableHeight(), kVips);
    Restart();
  }
}

// A red-light room hidden while it plays: every contestant that started pays exactly once, leaves its spot, and
// no effect stays on.
TEST_F(HiddenIslandTest, RedLightRoomHiddenWhileItPlaysPaysEachContestantOnce) {
  for (const double hiddenAt : {0.5, 3.2, 7.6, 9.3, 10.4, 11.3, 12.8, 15.0, 17.7}) {
    SCOPED_TRACE(hiddenAt);
    eng::Random::InitState(5);
    OpeningFlag(OpeningKind::Wooden, 1)->SetValue(true);
    auto* room = BuildRoom<WoodenGame>("WoodenGame", {{"slot", 1}, {"spots", 6}}, kVips);
    ASSERT_NE(room, nullptr);
    QueueAll(*room);
    const auto before = Run(hiddenAt);
    const auto hidden = Hide(2.5);
    Step();
    for (const auto& spot : room->Shapes)
      for (const GamePerson* seated : spot->gameObject().GetComponentsInChildren<GamePerson>())
        EXPECT_FALSE(seated->tra1) << "shot while the island was hidden, it has left its spot";
    const auto rest = Run(60);
    int paid = 0;
    for (size_t i = 0; i < rest.size(); ++i)
      paid += before[i].paidAt >= 0 || hidden[i].paidAt >= 0 || rest[i].paidAt >= 0;
    EXPECT_EQ(paid, WoodenRoomEnter::kPlaceCount);
    EXPECT_EQ(TableHeight(), WoodenRoomEnter::kPlaceCount * kVips) << "each paid exactly once";
    for (const Watch& w : rest) EXPECT_FALSE(w.person) << "removed after its death";
    EXPECT_EQ(room->GetShape(), room->Shapes.front().Get()) << "every spot is free again";
    EXPECT_FALSE(EffectShown());
    Restart();
  }
}

}  // namespace
}  // namespace GGame::test
