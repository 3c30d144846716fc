#include <functional>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/render/TextMesh.h"
#include "game/crowd/Bus.h"
#include "game/crowd/DormEnterZone.h"
#include "game/crowd/DormExitZone.h"
#include "game/crowd/GamePerson.h"
#include "game/crowd/NormalPerson.h"
#include "tests/crowd/CrowdFixture.h"

namespace GGame::test {

class StopDormTest : public CrowdTest {
protected:
  /// Newcomers following the avatar, as if taken from a stop.
  void GiveNewcomers(int n) {
    for (int i = 0; i < n; ++i) {
      eng::GameObject* made = NewcomerPrefab(ContestantPrefab())(&island->transform());
      made->transform().setPosition(avatar->transform().position());
      ASSERT_TRUE(avatar->AddNormalPerson(*made->GetComponent<NormalPerson>()));
    }
  }
  void HireRecruiters(int n) {
    Game::User().IslandCoins(0)->SetValue(1000);
    hiring.SelectIsland(0);
    hiring.OpenRow(HireKind::Recruiter);  // the tutorial's lock from an earlier hire
    for (int i = 0; i < n; ++i) panel->Press(HireKind::Recruiter);
  }
  /// An unlocked stop 1 whose first bus has let its people out.
  BusStop* StopWithPeople() {
    Game::User().Flag("UnLockBustop1").SetValue(true);
    BusStop* stop = MakeStop(1, {0, 0, 0});
    Run(5.0);
    return stop;
  }
};

// During the tutorial a locked stop takes recruiters only at step 1, an open one hands people over only at step 2.
TEST_F(StopDormTest, TutorialGatesOfTheStop) {
  struct Case {
    int step;
    bool pays, handsOver;
  };
  for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, false, false}}) {
    SCOPED_TRACE(c.step);
    eng::Prefs().DeleteAll();
    Game::User().Init();
    Game::User().FinishGuide.SetValue(false);
    Away();
    BusStop* locked = MakeStop(1, {0, 0, 0});
    HireRecruiters(2);
    tutorial.SetStep(c.step);
    WalkTo(locked->transform().position());
    Run(1.5);
    EXPECT_EQ(Game::User().Flag("UnLockBustop1").Value(), c.pays);
    Away();
    eng::Destroy(locked->gameObject());
    avatar->Clear(0);

    BusStop* open = StopWithPeople();
    tutorial.SetStep(c.step);
    WalkTo(open->transform().position());
    Run(1.0);
    EXPECT_EQ(Count(avatar->NormalPersons) > 0, c.handsOver);
    Away();
    eng::Destroy(open->gameObject());
    avatar->Clear(0);
    Step();
  }
}

// People still walking to their slot are reserved: the avatar in the zone gets them only once they stand there.
TEST_F(StopDormTest, ReservedSlotsAreSkippedUntilThePersonArrives) {
  Game::User().Flag("UnLockBustop1").SetValue(true);
  BusStop* stop = MakeStop(1, {0, 0, 0});
  WalkTo(stop->transform().position());
  while (Count(stop->normals) == 0) Step();
  EXPECT_EQ(stop->GetStopNormalLast(), -1);
  Run(0.5);
  EXPECT_EQ(Count(avatar->NormalPersons), 0);
  Run(2.0);
  EXPECT_GT(Count(avatar->NormalPersons), 0);
}

// Slow buses: a second one leaves while the first still drives, and no two people are given one slot.
TEST_F(StopDormTest, TwoBusesUnderWayNeverShareASlot) {
  Game::User().Flag("UnLockBustop1").SetValue(true);
  Away();
  BusStop* stop = MakeStop(1, {0, 0, 0});
  const Prefab fast = stop->bus;
  stop->bus = [fast](eng::Transform* parent) {
    eng::GameObject* made = fast(parent);
    made->GetComponent<Bus>()->speed = 1.5f;  // 20 units take 13 s, longer than the interval
    return made;
  };
  Run(11.0);
  EXPECT_EQ(stop->gameObject().GetComponentsInChildren<Bus>().size(), 2u);
  for (int s = 0; s < 60; ++s) {
    Run(1.0);
    const auto people = stop->gameObject().GetComponentsInChildren<NormalPerson>();
    ASSERT_EQ(static_cast<int>(people.size()), Count(stop->normals)) << "second " << s;
  }
  EXPECT_EQ(Count(stop->normals), BusStop::kSlotCount);
}

TEST_F(StopDormTest, FullMarkShowsWhileTheQueueIsFull) {
  Game::User().Flag("UnLockBustop1").SetValue(true);
  Away();
  BusStop* stop = MakeStop(1, {0, 0, 0});
  Run(45.0);
  ASSERT_EQ(Count(stop->normals), BusStop::kSlotCount);
  EXPECT_TRUE(stop->FullMark->activeSelf());
  WalkTo(stop->transform().position());
  Run(0.2);
  Away();
  EXPECT_FALSE(stop->FullMark->activeSelf());
  Run(12.0);
  EXPECT_TRUE(stop->FullMark->activeSelf());
}

// A dorm without changing spots keeps what it is given: the count reads n/7 and turns red when full.
TEST_F(StopDormTest, EnterZoneCountTurnsRedWhenFull) {
  Game::User().Flag("UnLockDorm1").SetValue(true);
  eng::GameObject* anchor = eng::CreateGameObject("Dorm1", &island->transform());
  anchor->transform().setPosition({0, 0, 20});
  Dorm* dorm = AttachDorm(*anchor, {.idx = 1, .spots = {}}, stand.models);
  Step();
  EXPECT_EQ(dorm->enterZone->Text->text, "0/7");
  GiveNewcomers(9);
  WalkTo(dorm->enterZone->transform().position());
  Run(5.0);
  EXPECT_EQ(dorm->enterZone->Text->text, "7/7");
  EXPECT_EQ(dorm->enterZone->Text->color, DormEnterZone::kFullColor);
  EXPECT_EQ(Count(avatar->NormalPersons), 2);
}

// Contestants that reserve all seven exit slots raise the warning; the avatar taking one clears it.
TEST_F(StopDormTest, ExitZoneWarningShowsWhileEverySlotIsTaken) {
  Game::User().Flag("UnLockDorm1").SetValue(true);
  Dorm* dorm = MakeDorm(1, {0, 0, 20});
  Step();
  for (int i = 0; i < DormExitZone::kSlotCount; ++i) {
    EXPECT_FALSE(dorm->exitZone->warning->activeSelf());
    ContestantPrefab()(dorm->Shapes[0].Get())->GetComponent<GamePerson>()->Init();
  }
  EXPECT_TRUE(dorm->exitZone->warning->activeSelf());
  Run(2.5);
  WalkTo(dorm->exitZone->transform().position());
  Run(0.3);
  EXPECT_FALSE(dorm->exitZone->warning->activeSelf());
}

// During the tutorial the enter zone moves the guide from 5 to 6 with the last drop; the exit zone hands
// contestants over only at step 6.
TEST_F(StopDormTest, TutorialGatesOfTheDorm) {
  Game::User().FinishGuide.SetValue(false);
  Game::User().Flag("UnLockDorm1").SetValue(true);
  Dorm* dorm = MakeDorm(1, {0, 0, 20});
  Step();
  GiveNewcomers(2);
  tutorial.SetStep(5);
  WalkTo(dorm->enterZone->transform().position());
  while (Count(avatar->NormalPersons) > 0) {
    EXPECT_EQ(tutorial.Step(), 5);
    Step();
  }
  EXPECT_EQ(tutorial.Step(), 6);
  Away();
  Run(8.0);
  ASSERT_EQ(dorm->exitZone->GetGamesNum(), 2);
  for (const int step : {5, 7, 6}) {
    tutorial.SetStep(step);
    WalkTo(dorm->exitZone->transform().position());
    Run(0.3);
    EXPECT_EQ(Count(avatar->gamePerson) > 0, step == 6) << "step " << step;
    Away();
  }
}

}  // namespace GGame::test

namespace GGame::test {

// Every zone that hands people over does so at once on entry and then once every 0.5 s, never faster: the avatar
// is one body with one collider, as the game builds it.
TEST_F(StopDormTest, ZonesHandOverOnePersonPerBeat) {
  struct Case {
    const char* name;
    std::function<eng::Transform*()> setUp;  // the zone, with people ready for it
    std::function<int()> moved;              // people handed over so far
  };
  Dorm* dorm = nullptr;
  BusStop* stop = nullptr;
  const std::vector<Case> cases = {
      {"stop",
       [&] {
         Game::User().Flag("UnLockBustop1").SetValue(true);
         stop = MakeStop(1, {0, 0, 0});
         Run(45.0);
         return &stop->transform();
       },
       [&] { return Count(avatar->NormalPersons); }},
      {"dorm enter zone",
       [&] {
         Game::User().Flag("UnLockDorm1").SetValue(true);
         eng::GameObject* anchor = eng::CreateGameObject("Dorm1", &island->transform());
         anchor->transform().setPosition({0, 0, 20});
         dorm = AttachDorm(*anchor, {.idx = 1, .spots = {}}, stand.models);
         Step();
         GiveNewcomers(7);
         return &dorm->enterZone->transform();
       },
       [&] { return dorm->enterZone->GetNormalssNum(); }},
      {"dorm exit zone",
       [&] {
         Game::User().Flag("UnLockDorm1").SetValue(true);
         dorm = MakeDorm(1, {0, 0, 20});
         Step();
         for (int i = 0; i < DormExitZone::kSlotCount; ++i)
           ContestantPrefab()(dorm->Shapes[0].Get())->GetComponent<GamePerson>()->Init();
         Run(3.0);
         return &dorm->exitZone->transform();
       },
       [&] { return Count(avatar->gamePerson); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Away();
    eng::Transform* zone = c.setUp();
    ASSERT_FALSE(HasFatalFailure());
    WalkTo(zone->position());
    std::vector<int> moved;
    for (int beat = 0; beat < 4; ++beat) {
      moved.push_back(c.moved());
      Run(BusStop::kHandOverSeconds);
    }
    EXPECT_EQ(moved, (std::vector<int>{1, 2, 3, 4}));
    Away();
    eng::Destroy(stop ? stop->gameObject() : dorm->gameObject());
    stop = nullptr;
    dorm = nullptr;
    avatar->Clear(0);
    Step();
  }
}

// A dorm's zones shown while the avatar already stands in them (the dorm opened around it) start at once.
TEST_F(StopDormTest, DormZonesShownUnderTheAvatarStartTheirHandOver) {
  Dorm* dorm = MakeDorm(1, {0, 0, 20});
  Step();
  ASSERT_FALSE(dorm->enterZone->gameObject().activeSelf());
  GiveNewcomers(2);
  WalkTo(dorm->enterZone->transform().position());
  Game::User().Flag("UnLockDorm1").SetValue(true);
  dorm->Reveal();
  Run(0.7);
  EXPECT_EQ(Count(avatar->NormalPersons), 0);
}

}  // namespace GGame::test

namespace GGame::test {

// A bus whose island is hidden while it unloads or drives off carries on when the island is shown: it lets out
// what it had left to and is gone 5 s after, instead of standing at the stop for good.
TEST_F(StopDormTest, BusHiddenWhileItUnloadsCarriesOnWhenShown) {
  for (const double afterArrival : {0.05, 0.3, 2.0}) {
    SCOPED_TRACE(afterArrival);
    Game::User().Flag("UnLockBustop1").SetValue(true);
    Away();
    BusStop* stop = MakeStop(1, {0, 0, 0});
    eng::Ref<Bus> bus;
    for (int frame = 0; frame < 60 * 15 && !bus; ++frame) {
      Step();
      for (Bus* b : stop->gameObject().GetComponentsInChildren<Bus>())
        if (!b->first) bus = b;
    }
    ASSERT_TRUE(bus);
    Run(afterArrival);
    island->SetActive(false);
    Run(2.0);
    island->SetActive(true);
    Run(Bus::kLeaveSeconds + 1.0);
    EXPECT_FALSE(bus) << "the bus is gone";
    EXPECT_GE(Count(stop->normals), Bus::kPersonsPerBus) << "it let both out";
    eng::Destroy(stop->gameObject());
    Step();
  }
}

}  // namespace GGame::test

namespace GGame::test {

// A contestant the avatar picks up at the dorm's exit walks with it: it is on the move, not waiting.
TEST_F(StopDormTest, ContestantLedByTheAvatarIsOnTheMove) {
  Game::User().Flag("UnLockDorm1").SetValue(true);
  Dorm* dorm = MakeDorm(1, {0, 0, 20});
  Step();
  ContestantPrefab()(dorm->Shapes[0].Get())->GetComponent<GamePerson>()->Init();
  Run(3.0);
  ASSERT_EQ(dorm->exitZone->GetLastGameIdx(), 0);
  WalkTo(dorm->exitZone->transform().position());
  Run(0.3);
  ASSERT_EQ(Count(avatar->gamePerson), 1);
  for (const auto& led : avatar->gamePerson) {
    if (const auto* contestant = dynamic_cast<const GamePerson*>(led.Get())) {
      EXPECT_EQ(contestant->GameType, GamePersonType::Move);
    }
  }
}

}  // namespace GGame::test

namespace GGame::test {

// A locked building's marker follows the flags its opening depends on the moment one is written, without a frame
// passing; its need goes to the hiring the first time the marker shows, and only then.
TEST_F(StopDormTest, LockedLookFollowsItsFlagsAsTheyAreWritten) {
  struct Case {
    const char* name;
    bool stop;             // a stop (recruiters) or a dorm (guards)
    BoolAttrValue& needs;  // the flag its opening requires
    BoolAttrValue& own;
  };
  User& u = Game::User();
  for (const Case c : {Case{"stop 2", true, u.Flag("UnLockDalgona1"), u.Flag("UnLockBustop2")},
                       Case{"dorm 1", false, u.Flag("UnLockBustop1"), u.Flag("UnLockDorm1")}}) {
    SCOPED_TRACE(c.name);
    constexpr int kNeed = 3;
    BusStop* stop = c.stop ? MakeStop(2, {0, 0, 0}, kNeed) : nullptr;
    Dorm* dorm = c.stop ? nullptr : MakeDorm(1, {0, 0, 20}, kNeed);
    Step(2);
    eng::GameObject& marker = c.stop ? *stop->Head : *dorm->Unlock;
    auto offered = [&] { return hiring.Needed(c.stop ? HireKind::Recruiter : HireKind::Guard); };
    const int before = offered();
    EXPECT_FALSE(marker.activeSelf());
    if (stop) {
      EXPECT_FALSE(stop->Zone->activeSelf());
    }

    c.needs.SetValue(true);
    EXPECT_TRUE(marker.activeSelf()) << "shown at the write, no frame later";
    if (stop) {
      EXPECT_TRUE(stop->Zone->activeSelf());
    }
    EXPECT_EQ(offered(), before + kNeed);

    c.own.SetValue(true);
    EXPECT_FALSE(marker.activeSelf());
    if (stop) {
      EXPECT_TRUE(stop->Zone->activeSelf()) << "an open stop keeps its zone";
    }
    c.own.SetValue(false);
    c.needs.SetValue(true);
    EXPECT_TRUE(marker.activeSelf());
    EXPECT_EQ(offered(), before + kNeed) << "offered once per run";
    eng::Destroy(c.stop ? stop->gameObject() : dorm->gameObject());
    Step();
  }
}

// An opening books what it cost on its own island, also when the hiring has moved on to another island while
// the last unit was walking in (the travel gate re-targets the hiring before the island switches).
TEST_F(StopDormTest, OpeningBooksItsHiresOnItsOwnIsland) {
  User& u = Game::User();
  BusStop* stop = MakeStop(1, {0, 0, 0}, 2);
  const int banked = u.BankedCoins(0)->Value();
  HireRecruiters(2);  // from 1000 spendable coins
  const int paid = 1000 - u.IslandCoins(0)->Value();
  WalkTo(stop->transform().position());
  Run(0.6);  // the second recruiter is on its way in
  ASSERT_FALSE(u.Flag("UnLockBustop1").Value());
  hiring.SelectIsland(1);
  const int secondIsland = u.RecruiterIdx(1)->Value();
  Run(1.0);
  ASSERT_TRUE(u.Flag("UnLockBustop1").Value());
  EXPECT_EQ(u.RecruiterIdx(0)->Value(), 2);
  EXPECT_EQ(u.RecruiterIdx(1)->Value(), secondIsland);
  EXPECT_EQ(u.BankedCoins(0)->Value(), banked - paid);
}

}  // namespace GGame::test
