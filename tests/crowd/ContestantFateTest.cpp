#include <set>

#include "engine/core/Random.h"
#include "game/crowd/CashRoom.h"
#include "game/crowd/FirePoint.h"
#include "game/crowd/GamePerson.h"
#include "game/rooms/GlassRound.h"
#include "game/rooms/RedLightRound.h"
#include "tests/crowd/CrowdFixture.h"

namespace GGame::test {

namespace {
// A room that only counts its payouts.
class CountingRoom : public CashRoom {
public:
  int paid = 0;
  void PayVips() override { ++paid; }
};
}  // namespace

class ContestantFateTest : public CrowdTest {
protected:
  CountingRoom* room = nullptr;
  FirePoint* seat = nullptr;

  void SetUp() override {
    CrowdTest::SetUp();
    Away();
    room = eng::CreateGameObject("Room")->AddComponent<CountingRoom>();
    seat = eng::CreateGameObject("Seat", &room->transform())->AddComponent<FirePoint>();
    seat->room = room;
  }
  GamePerson* Seated() {
    GamePerson* person = ContestantPrefab()(&seat->transform())->GetComponent<GamePerson>();
    person->transform().setLocalPosition({0, 0, RedLightRound::kStepStartZ});
    person->GameType = GamePersonType::Wooden;
    person->Play(std::make_unique<RedLightRound>());
    return person;
  }
  /// Steps once per doll cycle until the room is paid; the step on which the shot came.
  int StepUntilShot(uint64_t seed) {
    eng::Random::InitState(seed);
    GamePerson* person = Seated();
    const int before = room->paid;
    for (int cycle = 0; cycle < 20 && room->paid == before; ++cycle) {
      person->MoveNextStep();
      Run(1.0);
    }
    return dynamic_cast<const RedLightRound&>(*person->Round()).StepsTaken();
  }
};

// Never before the seventh step, always by the twelfth, and the same seed plays the same way.
TEST_F(ContestantFateTest, RedLight_ShotBetweenStepSevenAndTwelve) {
  std::set<int> steps;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    const int step = StepUntilShot(seed);
    EXPECT_GE(step, RedLightRound::kFirstDeadlyStep) << "seed " << seed;
    EXPECT_LE(step, RedLightRound::kLastStep) << "seed " << seed;
    steps.insert(step);
  }
  EXPECT_GT(steps.size(), 2u);
  EXPECT_EQ(StepUntilShot(7), StepUntilShot(7));
  EXPECT_EQ(room->paid, 32);
}

// Three landings may hold; the fourth always breaks, and the fall pays the bridge once.
TEST_F(ContestantFateTest, GlassBridge_FourthLandingAlwaysBreaks) {
  std::vector<eng::Ref<eng::Transform>> left, right;
  for (int i = 0; i < 6; ++i) {
    left.push_back(&eng::CreateGameObject("L", &room->transform())->transform());
    right.push_back(&eng::CreateGameObject("R", &room->transform())->transform());
    left.back()->setPosition({-1, 1, 2.0f * i});
    right.back()->setPosition({1, 1, 2.0f * i});
  }
  int reachedFour = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    eng::Random::InitState(seed);
    eng::Ref<GamePerson> person = ContestantPrefab()(nullptr)->GetComponent<GamePerson>();
    person->transform().setPosition({0, 1, -2});
    const int before = room->paid;
    person->Play(std::make_unique<GlassRound>(left, right, room));
    // The contestant stays a second after its payout: read its jumps then.
    for (int frame = 0; frame < 600 && room->paid == before; ++frame) Step();
    ASSERT_TRUE(person) << "seed " << seed;
    EXPECT_EQ(room->paid, before + 1) << "seed " << seed;
    const int jumps = dynamic_cast<const GlassRound&>(*person->Round()).JumpsStarted();
    EXPECT_LE(jumps, 4) << "seed " << seed;
    reachedFour += jumps == 4;
    Run(1.5);
    EXPECT_EQ(room->paid, before + 1) << "seed " << seed;
  }
  EXPECT_GT(reachedFour, 0);
}

TEST_F(ContestantFateTest, DesGamSelf_PaysOnceAndRemovesTheContestant) {
  eng::Ref<GamePerson> person = Seated();
  person->DesGamSelf();
  person->DesGamSelf();
  Step();
  EXPECT_EQ(room->paid, 1);
  Run(1.5);
  EXPECT_EQ(person.Get(), nullptr);
  EXPECT_EQ(room->paid, 1);
}

}  // namespace GGame::test
