// A room kind the game does not ship, added the way a new kind is: a GameRoom subclass with its RoomRound, a
// builder and a registration. The real prefabs, entry queue, VIPs and money table run it.
#include <memory>

#include "engine/core/Engine.h"
#include "framework/AttrValue.h"
#include "game/crowd/RoomRound.h"
#include "tests/rooms/RoomFixture.h"

namespace GGame::test {
namespace {

/// A contestant on the trapdoor drops through it half a second later; its room pays once and it goes 1 s after.
class TrapRound : public RoomRound {
public:
  explicit TrapRound(eng::Ref<CashRoom> room) : room_(room) {}
  void Resume(GamePerson& person) override { person.StartRoutine(Drop(person)); }

private:
  eng::Routine Drop(GamePerson& person) {
    co_await eng::Wait(0.5);
    person.PayOnce(room_.Get());
    co_await eng::Wait(1.0);
    eng::Destroy(person.gameObject());
  }
  eng::Ref<CashRoom> room_;
};

/// One trapdoor; contestants take it one at a time.
class TrapRoom : public GameRoom {
public:
  using GameRoom::GameRoom;

  static inline BoolAttrValue open{"TrapRoomOpen", false};

  /// It stands in for no opening of the content: its own flag decides, and no zone ever completes it.
  OpeningKind KindOfOpening() const override { return OpeningKind::Wooden; }
  BoolAttrValue* Flag() const override { return &open; }
  std::string_view UnlockState() const override { return "TrapUnlock"; }
  std::string_view Kind() const override { return "TrapRoom"; }

protected:
  bool Prerequisite() const override { return true; }
  bool SeatNext() override {
    eng::Transform* trapdoor = Shapes.empty() ? nullptr : Shapes[0].Get();
    if (!trapdoor || trapdoor->childCount() > 0) return false;
    eng::Ref<CashRoom> self = this;
    return WalkInTo(trapdoor, [self](GamePerson& person, eng::Transform&) {
      person.GameType = GamePersonType::Wooden;
      person.Play(std::make_unique<TrapRound>(self));
    });
  }
};

void BuildTrap(eng::GameObject& anchor, const ContentAnchor& values, GameModels& models) {
  auto* room = anchor.AddComponent<TrapRoom>(models.hiring);
  room->idx = values.Int("slot", 1);
  BuildShell(*room, {0.4f, 0.4f, 0.4f, 1.0f}, 5.0f, models);
  room->Shapes.push_back(&eng::CreateGameObject("Trapdoor", &anchor.transform())->transform());
}

class FourthRoomKindTest : public RoomFixture {};

TEST_F(FourthRoomKindTest, ARegisteredKindSeatsItsQueueAndEveryDeathPaysEachVipOnce) {
  RegisterRoomKind("TrapRoom", BuildTrap);
  TrapRoom::open.SetValue(true);
  constexpr int kVips = 2;
  constexpr int kQueued = 3;
  auto* room = BuildRoom<TrapRoom>("TrapRoom", {{"slot", 1}}, kVips);
  ASSERT_NE(room, nullptr) << "the registered builder made the room";
  for (int place = 0; place < kQueued; ++place) watched.push_back(Queue(*room, place));
  // Each takes 1 s to the door and 1.5 s on the trapdoor, one after another.
  const auto log = Run(kQueued * 2.5 + 2.0);
  EXPECT_EQ(Paid(log), kQueued);
  for (const Watch& w : log) {
    EXPECT_GE(w.seatedAt, 0) << "it played the trap round";
    EXPECT_FALSE(w.person) << "removed by its round";
  }
  EXPECT_EQ(TableHeight(), kQueued * kVips);
  EXPECT_EQ(room->enterZone->TakenCount(), 0);
}

}  // namespace
}  // namespace GGame::test
