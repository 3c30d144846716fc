// Workers in the game as it ships: hiring them, the island earning with the avatar standing still, the queues they
// fill, an island hidden under them, and their count across a restart.
#include <map>

#include "engine/core/Engine.h"
#include "engine/ui/UiAutomation.h"

#include "app/GameLinks.h"
#include "game/crowd/Dorm.h"
#include "game/crowd/DormEnterZone.h"
#include "game/crowd/DormExitZone.h"
#include "game/crowd/GamePerson.h"
#include "game/crowd/IslandWorkers.h"
#include "game/crowd/NormalPerson.h"
#include "game/economy/JobSection.h"
#include "game/economy/Worker.h"
#include "game/economy/WorkerCrew.h"
#include "game/rooms/WoodenRoomEnter.h"
#include "tests/game/ShippedIslandsFixture.h"
#include "ui/WorkerHireRow.h"

namespace GGame::test {
namespace {

using Result = IslandWorkers::HireResult;

class WorkersTest : public ShippedIslandsTest {
protected:
  IslandWorkers& Model() const { return app::GameLinks::Process().workers; }

  /// Every opening of island `island` open, before the game is built.
  static void OpenIsland(int island) {
    for (const OpeningRule& opening : Rules().openings)
      if (opening.island == island) opening.Flag().SetValue(true);
  }
  static void SetCoins(int island, int coins) {
    Game::User().IslandCoins(island - 1)->SetValue(coins);
    Game::User().BankedCoins(island - 1)->SetValue(coins);
  }
  /// Island 1 fully open, played, with a leader and a collector hired through the model.
  void BootWithCrew() {
    OpenIsland(1);
    BootPlaying(1);
    SetCoins(1, 10'000);
    ASSERT_EQ(Model().Hire(1, WorkerKind::Leader), Result::Hired);
    ASSERT_EQ(Model().Hire(1, WorkerKind::Collector), Result::Hired);
    Step();
    ASSERT_EQ(Crew(0).size(), 2u);
    Away();
  }
  std::vector<Worker*> Crew(int index) const { return On<Worker>(index); }
};

// Every answer of Hire, in the order a player meets them, and what a hire writes: one commit of both balances and
// the count, and a trace of it.
TEST_F(WorkersTest, HireAnswersEachCaseAndCommitsThePriceWithTheCount) {
  Game::User().FinishGuide.SetValue(false);
  BootPlaying(1);
  Game::User().FinishGuide.SetValue(false);
  const std::vector<int>& leaders = WorkerRulesInUse().Prices(1, WorkerKind::Leader);
  ASSERT_GE(leaders.size(), 2u);
  const OpeningRule* room = nullptr;
  for (const OpeningRule& o : Rules().openings)
    if (o.island == 1 && o.kind == OpeningKind::Wooden) room = &o;
  ASSERT_NE(room, nullptr);

  struct Case {
    const char* what;
    std::function<void()> before;
    int island;
    Result expected;
    int countAfter;
  };
  const std::vector<Case> cases{
      {"the tutorial is on", [] {}, 1, Result::NotYet, 0},
      {"no room is open yet", [] { Game::User().FinishGuide.SetValue(true); }, 1, Result::NotYet, 0},
      {"a room is open but the coins are short", [&] { room->Flag().SetValue(true), SetCoins(1, leaders[0] - 1); }, 1,
       Result::TooPoor, 0},
      {"the coins pay exactly", [&] { SetCoins(1, leaders[0]); }, 1, Result::Hired, 1},
      {"an island the content has not", [] {}, 99, Result::NoIsland, 1},
      {"the next one, paid", [&] { SetCoins(1, 1'000'000); }, 1, Result::Hired, 2},
  };
  for (const Case& c : cases) {
    c.before();
    EXPECT_EQ(Model().Hire(c.island, WorkerKind::Leader), c.expected) << c.what;
    EXPECT_EQ(IslandWorkers::Count(1, WorkerKind::Leader), c.countAfter) << c.what;
  }
  EXPECT_EQ(store().CommitOf(IslandWorkers::CountKey(1, WorkerKind::Leader)),
            (std::set<std::string>{"Coins1", IslandWorkers::CountKey(1, WorkerKind::Leader)}));
  // Paid from the spendable balance, as every purchase is; the banked one keeps what the island earned.
  EXPECT_EQ(Game::User().IslandCoins(0)->Value(), 1'000'000 - leaders[1]);
  EXPECT_EQ(Game::User().BankedCoins(0)->Value(), 1'000'000);
  EXPECT_EQ(CountEvents(IslandWorkers::kHireEvent, {{"island", 1}, {"kind", "leader"}}), 2);
  while (Model().Hire(1, WorkerKind::Leader) == Result::Hired) {}
  EXPECT_EQ(Model().Hire(1, WorkerKind::Leader), Result::SoldOut);
  EXPECT_EQ(IslandWorkers::Count(1, WorkerKind::Leader), static_cast<int>(leaders.size()));
  EXPECT_EQ(IslandWorkers::Count(1, WorkerKind::Collector), 0);
}

// The panel's worker row is how a player hires: it shows once a room is open and a press hires.
TEST_F(WorkersTest, PanelRowShowsAfterTheFirstRoomAndHires) {
  OpenIsland(1);
  BootPlaying(1);
  SetCoins(1, 10'000);
  std::vector<JobSection*> spots = On<JobSection>(0);
  ASSERT_FALSE(spots.empty());
  WalkTo(spots.front()->transform().position());
  ASSERT_TRUE(RunUntil([] { return eng::ui::FindButton(WorkerHireRow::kCollectorButton) != nullptr; }, 3));
  ASSERT_TRUE(Press(WorkerHireRow::kCollectorButton));
  EXPECT_EQ(IslandWorkers::Count(1, WorkerKind::Collector), 1);
  Step();
  EXPECT_EQ(Crew(0).size(), 1u);
}

// The loop runs without the avatar: ten minutes standing still and the island's banked balance rises, while no
// worker ever carries more than its pace allows and no queue holds more than its places. Two leaders share the
// places, so neither is left holding people at full dorms for long.
TEST_F(WorkersTest, IslandKeepsEarningWhileTheAvatarStandsStillAndNoPlaceOverfills) {
  BootWithCrew();
  ASSERT_EQ(Model().Hire(1, WorkerKind::Leader), Result::Hired);
  Step();
  ASSERT_EQ(Crew(0).size(), 3u);
  const glm::vec3 still = avatar->transform().position();
  const int before = Game::User().BankedCoins(0)->Value();
  const WorkerPace pace = IslandWorkers::Pace(1);
  int most = 0, lastMinute = 0;
  for (int second = 0; second < 600; ++second) {
    if (second == 540) lastMinute = Game::User().BankedCoins(0)->Value();
    RunSeconds(1);
    for (Worker* w : Crew(0)) {
      most = std::max(most, w->carrier->Carried());
      ASSERT_LE(w->carrier->Carried(), pace.carry) << "second " << second;
    }
    for (DormEnterZone* z : On<DormEnterZone>(0)) ASSERT_LE(z->normals.Taken(), DormEnterZone::kSlotCount);
    for (WoodenRoomEnter* q : On<WoodenRoomEnter>(0)) ASSERT_LE(q->Games.Taken(), WoodenRoomEnter::kPlaceCount);
  }
  EXPECT_LT(glm::distance(avatar->transform().position(), still), 0.01f) << "the avatar was to stand still";
  EXPECT_EQ(avatar->Carried(), 0);
  EXPECT_GT(most, 1) << "the leader never carried a group";
  EXPECT_GT(Game::User().BankedCoins(0)->Value(), before + 100) << "the island earned too little without the avatar";
  EXPECT_GT(Game::User().BankedCoins(0)->Value(), lastMinute) << "the loop had stopped by the tenth minute";
  EXPECT_GT(IslandWorkers::IncomeRate(1), 0.0f);
}

// Where every place is full the leader keeps what it carries and waits at a dorm; the zone never takes past its
// places.
TEST_F(WorkersTest, LeaderWaitsWithItsPeopleWhenEveryDormIsFull) {
  BootWithCrew();
  Worker* leader = nullptr;
  for (Worker* w : Crew(0))
    if (w->kind == WorkerKind::Leader) leader = w;
  ASSERT_NE(leader, nullptr);
  // Every changing spot taken: the dorms seat nobody, so their entry queues fill and stay full.
  for (Dorm* dorm : On<Dorm>(0))
    for (const auto& spot : dorm->Shapes)
      if (spot) eng::CreateGameObject("Taken", spot.Get());
  ASSERT_TRUE(RunUntil(
      [&] {
        for (DormEnterZone* z : On<DormEnterZone>(0))
          if (z->gameObject().activeInHierarchy() && !z->normals.Full()) return false;
        return leader->carrier->GetLastNormalPerSonIdx() >= 0 && leader->Standing();
      },
      300));
  const int carried = leader->carrier->Carried();
  RunSeconds(60);
  for (DormEnterZone* z : On<DormEnterZone>(0)) EXPECT_EQ(z->normals.Taken(), DormEnterZone::kSlotCount);
  EXPECT_EQ(leader->carrier->Carried(), carried) << "the leader gave or took people with every place full";
  ASSERT_NE(leader->Target(), nullptr);
  EXPECT_NE(leader->Target()->gameObject().GetComponent<DormEnterZone>(), nullptr) << "it waits at a dorm";
}

// A hidden island stops its workers where they are, with what they carry; shown again they go on.
TEST_F(WorkersTest, WorkersStopWhileTheirIslandIsHiddenAndGoOnAfter) {
  BootWithCrew();
  RunSeconds(20);
  std::map<Worker*, glm::vec3> at;
  for (Worker* w : Crew(0)) at[w] = w->transform().position();
  Game::User().SetLevelNum(2);
  Islands().ChangeIsland(1, false);
  Step(2);
  ASSERT_FALSE(IslandAt(0).gameObject().activeInHierarchy());
  const int banked = Game::User().BankedCoins(0)->Value();
  RunSeconds(60);
  for (Worker* w : Crew(0)) EXPECT_EQ(w->transform().position(), at[w]) << "a hidden worker moved";
  EXPECT_EQ(Game::User().BankedCoins(0)->Value(), banked) << "a hidden island earned";
  Game::User().SetLevelNum(1);
  Islands().ChangeIsland(0, true);
  RunSeconds(60);
  bool moved = false;
  for (Worker* w : Crew(0)) moved = moved || glm::distance(w->transform().position(), at[w]) > 0.5f;
  EXPECT_TRUE(moved) << "no worker went on after the island showed again";
  EXPECT_GT(Game::User().BankedCoins(0)->Value(), banked);
}

// The count is the store's: a new session walks as many workers as were hired.
TEST_F(WorkersTest, CountSurvivesARestart) {
  BootWithCrew();
  ASSERT_EQ(Model().Hire(1, WorkerKind::Leader), Result::Hired);
  engine.reset();  // the session ends
  engine = std::make_unique<eng::Engine>();
  Boot();
  EXPECT_EQ(IslandWorkers::Count(1, WorkerKind::Leader), 2);
  EXPECT_EQ(IslandWorkers::Count(1, WorkerKind::Collector), 1);
  Step();
  EXPECT_EQ(Crew(0).size(), 3u);
}

}  // namespace
}  // namespace GGame::test
