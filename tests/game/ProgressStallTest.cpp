// Ways a player could stop their own progress for good, each played on the shipped islands.
#include <string>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "game/crowd/NormalPerson.h"
#include "game/crowd/Recruiter.h"
#include "game/economy/HirePop.h"
#include "game/economy/NextIslandtri.h"
#include "game/economy/UnlockPort.h"
#include "game/prefabs/EconomyPrefabs.h"
#include "game/prefabs/PersonPrefabs.h"
#include "ui/UIManager.h"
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


// --- hired units taken along on a round trip

struct HiredKind {
  const char* name;
  bool recruit;
  friend void PrintTo(const HiredKind& k, std::ostream* os) { *os << k.name; }
};

class RoundTripTest : public ShippedIslandsTest, public ::testing::WithParamInterface<HiredKind> {
protected:
  HirePop& Panel() const { return *HirePop::Current(); }
  int Counter() const { return GetParam().recruit ? Panel().RecuCanBuy() : Panel().GuardCanBuy(); }
  bool RowAtMax() const { return GetParam().recruit ? Panel().RecuraMax : Panel().GuradMax; }
  void Hire() { GetParam().recruit ? Panel().BuyRecu() : Panel().BuyGurad(); }
  NextIslandtri* Gate(int island, bool back) {
    for (NextIslandtri* gate : On<NextIslandtri>(island))
      if (gate->back == back) return gate;
    return nullptr;
  }
  void Travel(int from, bool back) {
    NextIslandtri* gate = Gate(from, back);
    ASSERT_NE(gate, nullptr);
    WalkTo(gate->transform().position());
    RunSeconds(kTravelShow + 1.2);
  }
};

// Every unit the openings now on offer need is hired and taken along to the next island and back: the row is
// for sale again, as often as before.
TEST_P(RoundTripTest, UnitsGivenBackByTravelCanBeHiredAgain) {
  User& u = Game::User();
  if (!GetParam().recruit) {  // the first stop open puts the first dorm, and so guards, on offer
    u.UnLockBustop1.SetValue(true);
    u.UnlockIsland1count.SetValue(1);
    u.RecruiterIdx1.SetValue(2);
  }
  BootPlaying();
  u.Coins1.SetValue(5000);
  const int offered = Counter();
  ASSERT_GT(offered, 0);
  for (int i = 0; i < offered; ++i) Hire();
  ASSERT_EQ(Counter(), 0);
  ASSERT_TRUE(RowAtMax());

  NextIslandtri* gate = Gate(0, false);
  ASSERT_NE(gate, nullptr);
  WalkTo(gate->transform().position());
  EXPECT_EQ(Counter(), offered);  // the units given back are on offer again
  RunSeconds(kTravelShow + 1.2);
  Travel(1, true);
  ASSERT_EQ(Game::User().LevelNum(), 1);
  EXPECT_FALSE(RowAtMax());
  EXPECT_EQ(u.Coins1.Value(), 5000);
  int hired = 0;
  for (int i = 0; i < offered + 1 && !RowAtMax(); ++i, ++hired) Hire();
  EXPECT_EQ(hired, offered);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoundTripTest,
                         ::testing::Values(HiredKind{"Recruiters", true}, HiredKind{"Guards", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- a hire with every place taken

// A rich player whose every place for a hired unit is taken is told so, and pays nothing.
TEST_F(ShippedIslandsTest, HireWithEveryPlaceTakenShowsTheFullHint) {
  BootPlaying();
  Game::User().Coins1.SetValue(5000);
  for (int i = 0; i < PlayerController::kRecruiterCapacity; ++i)
    avatar->AddRecuiterePerson(*RecruiterPrefab()(nullptr)->GetComponent<Recruiter>());
  UIManager& screens = *UIManager::Instance();
  ASSERT_TRUE(screens.Full);
  HirePop::Current()->BuyRecu();
  EXPECT_TRUE(screens.Full->activeSelf());
  EXPECT_FALSE(screens.NoMoney->activeSelf());
  EXPECT_EQ(Game::User().Coins1.Value(), 5000);

  Game::User().Coins1.SetValue(0);  // short of coins as well: still full, since coins would not help
  screens.Full->SetActive(false);
  HirePop::Current()->BuyRecu();
  EXPECT_TRUE(screens.Full->activeSelf());
  EXPECT_FALSE(screens.NoMoney->activeSelf());
}

// --- followers joining while the avatar walks

struct Steering {
  const char* name;
  bool byKeys;  ///< keys or a stick; otherwise a finger held still after its drag
  friend void PrintTo(const Steering& s, std::ostream* os) { *os << s.name; }
};

class JoinWhileWalkingTest : public ShippedIslandsTest, public ::testing::WithParamInterface<Steering> {
protected:
  eng::input::Input& Input() { return engine.Module<eng::input::Input>(); }
  void StartWalking() {
    if (GetParam().byKeys) {
      Input().SetSteering({1, 0});
    } else {
      Input().InjectPointer(eng::ui::PointerKind::Down, 0, {540, 300});
      Step();
      for (int i = 1; i <= 4; ++i) {
        Input().InjectPointer(eng::ui::PointerKind::Move, 0, {540.0f + 50.0f * i, 300});
        Step();
      }
    }
    Step();
    ASSERT_GT(avatar->MoveSpeed, 0);
  }
  Follower* Join() {
    eng::GameObject* made = NewcomerPrefab(ContestantPrefab())(&IslandAt(0).transform());
    made->transform().setPosition(avatar->transform().position() + glm::vec3(0, 0, -2));
    auto* person = made->GetComponent<NormalPerson>();
    EXPECT_TRUE(avatar->AddNormalPerson(*person));
    return person;
  }
};

// People who join while the avatar walks, in its near places and beyond them, walk with it at once.
TEST_P(JoinWhileWalkingTest, FollowerJoiningWhileTheAvatarWalksFollowsAtOnce) {
  BootPlaying();
  StartWalking();
  std::vector<Follower*> joined;
  for (int i = 0; i < PlayerController::kNearPlaceCount + 2; ++i) joined.push_back(Join());
  RunSeconds(PlayerController::kJoinSeconds + 0.5);
  ASSERT_GT(avatar->MoveSpeed, 0);
  for (size_t i = 0; i < joined.size(); ++i) {
    SCOPED_TRACE("follower " + std::to_string(i));
    EXPECT_TRUE(joined[i]->CanFollow);
    EXPECT_EQ(joined[i]->CurrentClip(), std::string(joined[i]->WalkState()));
  }
  Follower& far = *joined.back();
  ASSERT_TRUE(far.target);
  const glm::vec3 left = far.target->position() - far.transform().position();
  EXPECT_LT(glm::length(glm::vec2(left.x, left.z)), 1.0f);  // it keeps up instead of staying behind
}

INSTANTIATE_TEST_SUITE_P(Steer, JoinWhileWalkingTest,
                         ::testing::Values(Steering{"Keys", true}, Steering{"FingerHeldStill", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace GGame::test
