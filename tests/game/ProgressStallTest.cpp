// Ways a player could stop their own progress for good, each played on the shipped islands.
#include <string>

#include "engine/physics/BoxCollider.h"
#include "game/economy/UnlockPort.h"
#include "tests/game/ShippedIslandsFixture.h"

namespace GGame::test {
namespace {

class PortStallTest : public ShippedIslandsTest {
protected:
  UnlockPort* Part(int part) {
    for (UnlockPort* p : On<UnlockPort>(0))
      if (p->UnlockLevelPart == part) return p;
    return nullptr;
  }
  /// Stands on the part until the frame whose payment brings it to 0; false when that never comes.
  bool PayUpOn(UnlockPort& part) {
    WalkTo(part.transform().position(), 1);
    for (int frame = 0; frame < 600; ++frame) {
      if (part.GetIntAttr()->Value() == 0) return true;
      Step();
    }
    return false;
  }
  bool ShowsFinished(UnlockPort& part) { return part.transform().GetChild(0)->gameObject().activeSelf(); }
  bool PortWallsOpen() {
    for (const auto& wall : IslandAt(0).portWalls)
      if (wall && wall->enabled()) return false;
    return !IslandAt(0).portWalls.empty();
  }
};

/// What the avatar does in the frame after the last coin of a part went in.
struct AfterLastCoin {
  const char* name;
  bool stepsOff;
  friend void PrintTo(const AfterLastCoin& c, std::ostream* os) { *os << c.name; }
};

class PortPaymentTest : public PortStallTest, public ::testing::WithParamInterface<AfterLastCoin> {};

// Whatever the avatar does next, each part is finished by the payment that brings it to 0 and, once all three
// are, the port wall opens.
TEST_P(PortPaymentTest, PartCompletesWithThePaymentThatBringsItToZero) {
  BootPlaying();
  Game::User().Coins1.SetValue(1000);
  for (int p = 1; p <= 3; ++p) {
    UnlockPort* part = Part(p);
    ASSERT_NE(part, nullptr);
    ASSERT_TRUE(PayUpOn(*part)) << "part " << p;
    if (GetParam().stepsOff) Away();
    Step(3);
    Away();
    EXPECT_TRUE(ShowsFinished(*part)) << "part " << p;
    EXPECT_EQ(CountEvents("unlock", {{"kind", "UnlockPort"}, {"part", p}}), 1) << "part " << p;
  }
  EXPECT_TRUE(PortWallsOpen());
}

INSTANTIATE_TEST_SUITE_P(Avatar, PortPaymentTest,
                         ::testing::Values(AfterLastCoin{"StepsOff", true}, AfterLastCoin{"StaysOn", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A part found paid but never finished (a store left so by an earlier version) finishes when the avatar meets it.
TEST_F(PortStallTest, PartStoredPaidCompletesWhenMetAgain) {
  BootPlaying();
  UnlockPort* part = Part(2);
  ASSERT_NE(part, nullptr);
  part->GetIntAttr()->SetValue(0);
  WalkTo(part->transform().position());
  Away();
  EXPECT_TRUE(ShowsFinished(*part));
  EXPECT_EQ(CountEvents("unlock", {{"kind", "UnlockPort"}, {"part", 2}}), 1);
  WalkTo(part->transform().position());  // meeting it again finishes nothing twice
  EXPECT_EQ(CountEvents("unlock", {{"kind", "UnlockPort"}, {"part", 2}}), 1);
}

}  // namespace
}  // namespace GGame::test
