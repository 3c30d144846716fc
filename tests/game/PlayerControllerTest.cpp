/*
 * Checks how an avatar gathers a crowd: followers of several kinds share one numbered set of
 * places behind it, while each kind also has its own list with its own limit. The formation tests
 * build an avatar on an island, add followers through its Add methods, then read places, parents,
 * clips and targets back, stepping the engine wherever a result needs frames to pass. Later tests
 * cover the tutorial step that the crowd triggers and the avatar's walk at several frame rates.
 */
#include <gtest/gtest.h>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/core/AvatarPrefab.h"
#include "game/core/CrowdCount.h"
#include "game/core/PlayerController.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "tests/engine/EngineFixture.h"
#include "tests/game/StandInLinks.h"
#include "tests/game/TestFollower.h"

namespace GGame::test {
namespace {

// Each test gets a fresh island and avatar whose first frame has already run, so places and
// markers exist before a follower is added.
class FormationTest : public eng::test::EngineTest {
protected:
  void SetUp() override {
    island = Make("Island");
    eng::GameObject* avatarObject = Make("Avatar");
    avatarObject->tag = PlayerController::kTag;
    avatar =
        avatarObject->AddComponent<PlayerController>(stand.models.tutorial, stand.models.hiring, stand, stand.upgrades);
    // Set before the first Step, so Start already finds the island in place.
    avatar->Island = &island->transform();
    Step();  // Start builds the formation
  }
  TestFollower* Spawn(const std::string& name, bool recruit = true) {
    return Make(name)->AddComponent<TestFollower>(recruit);
  }
  /// What a dorm or a queue does when it takes a follower.
  void Take(eng::Ref<Follower>& kindSlot) {
    // Read the follower before the slot is emptied, and use its place number before that is reset
    // to -1. The slot comes by reference, so the avatar's own list loses the entry too; clearing
    // just one of the two would leave the place and the kind's list disagreeing.
    Follower* f = kindSlot.Get();
    avatar->perSons[f->playpersonIdx] = nullptr;
    kindSlot = nullptr;
    f->playpersonIdx = -1;
  }
  StandInLinks stand;
  eng::GameObject* island = nullptr;
  PlayerController* avatar = nullptr;
};

TEST_F(FormationTest, PlaceOffsetsFollowTheRowLayout) {
  struct Row {
    int place;
    float x, z;
  };
  // Rows hold 3, then 4, then 5 each, 0.02 apart across and 0.015 apart in depth, centred on x =
  // 0. Place 66 is 59 past the first row of five: 59 / 5 gives row 11, column 4, so x = (4 - 2) *
  // 0.02 = 0.04 and z = -0.015 * 14 = -0.21.
  const Row rows[] = {{0, -0.02f, -0.015f}, {2, 0.02f, -0.015f},  {3, -0.03f, -0.03f},  {6, 0.03f, -0.03f},
                      {7, -0.04f, -0.045f}, {11, 0.04f, -0.045f}, {12, -0.04f, -0.06f}, {66, 0.04f, -0.21f}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.place);
    EXPECT_NEAR(avatar->poss[r.place].x, r.x, 1e-6f);
    EXPECT_EQ(avatar->poss[r.place].y, 0.0f);
    EXPECT_NEAR(avatar->poss[r.place].z, r.z, 1e-6f);
  }
  // Marker m stands at far place m + 7, as a child of the avatar.
  ASSERT_TRUE(avatar->emptys[0]);
  EXPECT_EQ(avatar->emptys[0]->parent(), &avatar->transform());
  // Marker 59 is place 66, hence the same depth as the last row of the table.
  EXPECT_NEAR(avatar->emptys[59]->localPosition().z, -0.21f, 1e-6f);
}

TEST_F(FormationTest, NearFollowerIsCarriedByTheAvatar) {
  TestFollower* person = Spawn("Person");
  ASSERT_TRUE(avatar->AddNormalPerson(*person));
  EXPECT_EQ(person->playpersonIdx, 0);
  EXPECT_EQ(person->clip, "SadWalk");
  RunSeconds(1.1);
  EXPECT_EQ(person->clip, "Homeless_SadIdle");
  EXPECT_EQ(person->transform().parent(), &avatar->transform());
  const glm::vec3 before = person->transform().position();
  avatar->transform().Translate({3, 0, 1});
  // No frame runs between the move and this check, so only the parent link can have carried the
  // person along.
  EXPECT_NEAR(glm::distance(person->transform().position(), before + glm::vec3(3, 0, 1)), 0.0f, 1e-5f);
}

// A follower walking to a front place keeps its heading until it stands there, then turns to face forward.
TEST_F(FormationTest, NearFollowerTurnsOnlyOnceItsMoveHasEnded) {
  TestFollower* person = Spawn("Person");
  const glm::quat sideways = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  person->transform().setLocalRotation(sideways);
  ASSERT_TRUE(avatar->AddNormalPerson(*person));
  RunSeconds(PlayerController::kJoinSeconds * 0.8f);
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1.
  EXPECT_NEAR(glm::abs(glm::dot(person->transform().localRotation(), sideways)), 1.0f, 1e-4f) << "turned mid-move";
  // Covers the remaining fifth of the move, then the whole turn, with 0.1 s to spare.
  RunSeconds(PlayerController::kJoinSeconds * 0.2f + PlayerController::kTurnSeconds + 0.1f);
  EXPECT_NEAR(glm::abs(glm::dot(person->transform().localRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-4f);
}

TEST_F(FormationTest, FarFollowerIsAttachedToTheIslandAndWalksAfterItsMarker) {
  // Takes places 0 to 6, so the next follower gets place 7, the first far one, whose marker is 7 -
  // 7 = 0.
  for (int i = 0; i < PlayerController::kNearPlaceCount; ++i) avatar->AddNormalPerson(*Spawn("Near"));
  TestFollower* far = Spawn("Far");
  ASSERT_TRUE(avatar->AddGamePerson(*far));
  EXPECT_EQ(far->playpersonIdx, 7);
  EXPECT_EQ(far->transform().parent(), &avatar->transform());  // walks in as the avatar's child first
  RunSeconds(0.6);
  EXPECT_EQ(far->transform().parent(), &island->transform());
  EXPECT_TRUE(far->target == avatar->emptys[0].Get());
  EXPECT_EQ(far->clip, "Homeless_SadIdle");
}

TEST_F(FormationTest, FullListsRefuseAndTheCallerKeepsTheFollower) {
  for (int i = 0; i < PlayerController::kNormalCapacity; ++i) ASSERT_TRUE(avatar->AddNormalPerson(*Spawn("P")));
  TestFollower* extra = Spawn("Extra");
  EXPECT_FALSE(avatar->AddNormalPerson(*extra));
  EXPECT_EQ(extra->playpersonIdx, -1);
  EXPECT_EQ(extra->transform().parent(), nullptr);

  // The full list of normal people does not use up the hired units' limit. AddHiredUnit's result
  // is not read here; a refusal shows in the place number staying -1 and the parent staying null.
  for (int i = 0; i < PlayerController::kRecruiterCapacity; ++i) avatar->AddHiredUnit(*Spawn("R"));
  TestFollower* eleventh = Spawn("Eleventh");
  avatar->AddHiredUnit(*eleventh);
  EXPECT_EQ(eleventh->playpersonIdx, -1);
  EXPECT_EQ(eleventh->transform().parent(), nullptr);
  EXPECT_EQ(avatar->GetRecuPerSonIdx(), -1);
}

TEST_F(FormationTest, CrowdCountShowsFollowersOutOfThePlacesAndMaxWhenAKindIsFull) {
  EXPECT_EQ(CrowdCount::TextFor(*avatar), "") << "nobody follows";
  for (int i = 0; i < 12; ++i) avatar->AddNormalPerson(*Spawn("P"));
  EXPECT_EQ(CrowdCount::TextFor(*avatar), "12/67");
  // Goes on from 12, so the count ends exactly at the limit of this one kind.
  for (int i = 12; i < PlayerController::kNormalCapacity; ++i) avatar->AddNormalPerson(*Spawn("P"));
  EXPECT_EQ(CrowdCount::TextFor(*avatar), CrowdCount::kMaxText);
}

TEST_F(FormationTest, NextFollowerFillsTheLowestEmptyPlace) {
  for (int i = 0; i < 3; ++i) avatar->AddNormalPerson(*Spawn("P"));
  ASSERT_EQ(avatar->GetLastNormalPerSonIdx(), 2);
  Take(avatar->NormalPersons[1]);  // the person in place 1 leaves
  TestFollower* contestant = Spawn("Contestant");
  ASSERT_TRUE(avatar->AddGamePerson(*contestant));
  EXPECT_EQ(contestant->playpersonIdx, 1);
  EXPECT_TRUE(avatar->perSons[1] == contestant);
  // The place number and the index in a kind's list are separate: the contestant stands in place 1
  // but is entry 0 of its own list. The normal list keeps its gap at 1, so its last entry is still
  // 2.
  EXPECT_EQ(avatar->GetLastGamePerSonIdx(), 0);
  EXPECT_EQ(avatar->GetLastNormalPerSonIdx(), 2);
}

TEST_F(FormationTest, HiredUnitsAreFoundByKindAndSeatedAtOnce) {
  TestFollower* guard = Spawn("Guard", false);
  TestFollower* recruiter = Spawn("Recruiter", true);
  avatar->AddHiredUnit(*guard);
  avatar->AddHiredUnit(*recruiter);
  EXPECT_EQ(avatar->GetLastrecruitersIdx(true), 1);
  EXPECT_EQ(avatar->GetLastrecruitersIdx(false), 0);
  // No frame has run since the unit was added, so it was put on its place directly instead of
  // walking in.
  EXPECT_NEAR(glm::distance(recruiter->transform().localPosition(), avatar->poss[1]), 0.0f, 1e-6f);
  Take(avatar->recruiters[0]);
  // The recruiter is still in entry 1, but the search goes by kind and -1 means none of that kind
  // is left.
  EXPECT_EQ(avatar->GetLastrecruitersIdx(false), -1);
}

TEST_F(FormationTest, ClearRemovesEveryFollowerAndMovesToTheNewIsland) {
  eng::GameObject* second = Make("Island2");
  stand.islandAt = [&](int index) { return index == 1 ? &second->transform() : &island->transform(); };
  TestFollower* person = Spawn("P");
  TestFollower* unit = Spawn("R");
  avatar->AddNormalPerson(*person);
  avatar->AddHiredUnit(*unit);
  // These references turn false once their objects are destroyed, which the raw pointers cannot
  // show.
  eng::Ref<TestFollower> personRef = person, unitRef = unit;
  EXPECT_EQ(unit->clears, 0);
  avatar->Clear(1);
  EXPECT_EQ(unit->clears, 1);
  // Destruction takes effect during the frame, so the clear count is read before this step and the
  // references after it.
  Step();
  EXPECT_FALSE(personRef);
  EXPECT_FALSE(unitRef);
  EXPECT_EQ(avatar->GetPerSonIdx(), 0);
  EXPECT_TRUE(avatar->Island == &second->transform());
}

TEST_F(FormationTest, MovePersonWalksEveryFollowerOnceAndStopStandsThem) {
  TestFollower* person = Spawn("P");
  // Clip names of its own show that each follower plays its own walk and idle clips, not a shared
  // pair.
  TestFollower* unit = Make("R")->AddComponent<TestFollower>(true, "Walking", "Idle");
  avatar->AddNormalPerson(*person);
  avatar->AddHiredUnit(*unit);
  // Lets the joining moves end first, so the play count taken below changes only through
  // MovePerson.
  RunSeconds(1.1);
  avatar->MovePerson();
  const int plays = person->plays;
  avatar->MovePerson();  // already walking: not restarted
  EXPECT_EQ(person->plays, plays);
  EXPECT_TRUE(person->CanFollow && unit->CanFollow);
  EXPECT_EQ(unit->clip, "Walking");
  avatar->StopMovePerson();
  EXPECT_FALSE(person->CanFollow || unit->CanFollow);
  EXPECT_EQ(person->clip, "Homeless_SadIdle");
  EXPECT_EQ(unit->clip, "Idle");
}

TEST_F(FormationTest, SecondNearPersonAdvancesTheTutorialOnce) {
  // Swapped in before Init, so the profile works on an empty store in memory. The former store is
  // kept to be put back at the end.
  auto previous = eng::SetPrefs(std::make_unique<eng::MemoryPreferenceStore>());
  Game::User().Init();
  Game::User().FinishGuide.SetValue(false);
  Tutorial& tutorial = stand.models.tutorial;
  Hiring& hiring = stand.models.hiring;
  tutorial.SetStep(TutorialStep::TakePeople);
  hiring.SetNeeded(HireKind::Guard, 0);  // the guard row locked
  avatar->AddNormalPerson(*Spawn("P0"));
  EXPECT_EQ(tutorial.Step(), TutorialStep::TakePeople);
  EXPECT_TRUE(hiring.Locked(HireKind::Guard));
  avatar->AddNormalPerson(*Spawn("P1"));
  EXPECT_EQ(tutorial.Step(), TutorialStep::HireGuards);
  EXPECT_FALSE(hiring.Locked(HireKind::Guard)) << "the guard row opens with the second person";
  EXPECT_FALSE(avatar->First);
  // The checks above are EXPECTs, which do not leave the test when they fail, so the former store
  // is restored even then.
  eng::SetPrefs(std::move(previous));
}

// The parameter is the length of one frame in seconds.
class WalkingSpeedTest : public eng::test::EngineTest, public ::testing::WithParamInterface<float> {};

// The avatar template walks through its rigid body, so this runs the real fixed-step physics.
TEST_P(WalkingSpeedTest, DistanceAfterTwoSecondsDoesNotDependOnFrameRate) {
  frameTime = GetParam();
  StandInLinks stand;
  PlayerController* avatar = CreateAvatar(nullptr, stand.ForAvatar());
  Step();
  avatar->MoveSpeed = PlayerController::kSteerSpeed;
  // The length is 0.5, so the heading checked at the end is this vector doubled: (0.6, 0, 0.8).
  avatar->playerMoveDir = {0.3f, 0.0f, 0.4f};
  RunSeconds(0.5);  // the body takes the velocity from the frame after it is set; measure a steady walk
  const glm::vec3 start = avatar->transform().position();
  RunSeconds(2.0);
  // Frames and 0.02 s fixed steps line up differently at each rate: at most one step apart.
  EXPECT_NEAR(glm::distance(avatar->transform().position(), start), 15.0f, 0.16f);
  EXPECT_EQ(avatar->transform().position().y, 0.0f);  // gravity keeps it on the ground
  // The avatar faces where it walks.
  EXPECT_NEAR(glm::dot(avatar->transform().forward(), glm::vec3(0.6f, 0.0f, 0.8f)), 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, WalkingSpeedTest, ::testing::Values(1.0f / 30, 1.0f / 60, 1.0f / 144));

// A speed is set but no direction, and half a second of frames must leave the avatar exactly at
// the origin. The engine is declared first so that it outlives the links.
TEST(PlayerControllerStill, ZeroDirectionStandsFacingForward) {
  eng::Engine engine;
  StandInLinks stand;
  PlayerController* avatar = CreateAvatar(nullptr, stand.ForAvatar());
  avatar->MoveSpeed = PlayerController::kSteerSpeed;
  for (int i = 0; i < 30; ++i) engine.loop.Step(1.0f / 60);
  EXPECT_EQ(avatar->transform().position(), glm::vec3(0.0f));
  EXPECT_NEAR(avatar->transform().forward().z, 1.0f, 1e-6f);
}

}  // namespace
}  // namespace GGame::test
