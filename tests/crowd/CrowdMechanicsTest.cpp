// The shared crowd mechanics on their own: the slot queue (places, beat) and the pay-in (units walked in, counted,
// completed once in one transaction).
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/crowd/PayIn.h"
#include "game/crowd/Recruiter.h"
#include "game/crowd/SlotQueue.h"
#include "game/crowd/ZoneContact.h"
#include "tests/crowd/CrowdFixture.h"

namespace GGame::test {
namespace {

/// Stands in for a queued person: walking in until it arrives.
class Waiter : public eng::Behaviour {
public:
  bool arrived = false;
  // While this is false the queue counts the place as taken but does not offer the person.
  bool WaitsInPlace() const { return arrived; }
};

// Destroy removes the person without telling the queue, unlike HandOver.
enum class Op { Reserve, Arrive, HandOver, Destroy };
// The slot picks both the place and the person, so person 1 is the one that goes to place 1.
struct Action {
  Op op;
  int slot;
};
// The expected numbers hold after the last action. A firstEmpty of -1 means the queue is full, a
// lastWaiting of -1 that nobody can be handed over yet.
struct QueueCase {
  const char* name;
  std::vector<Action> actions;
  int firstEmpty, lastWaiting, taken;
};

/// A zone whose opening needs `need` recruiters; `open` and `completions` are what it completed.
class TestOpening : public PayIn {
public:
  int need = 0;
  bool open = false;
  int completions = 0;
  // Stays at -1 until a remaining need has been shown.
  int shownLeft = -1;
  IntAttrValue* hires = nullptr;
  IntAttrValue* banked = nullptr;

  // Reads the need, which MakeOpening fills in before it steps the loop.
  void Start() override { CountFrom(need); }
  void OnTriggerEnter(eng::Collider& other) override {
    // Colliders other than the avatar's are ignored, and neither a second entry during a pay-in
    // nor a visit to an open zone starts another one.
    if (PlayerController* avatar = AvatarOf(other); avatar && !PayingIn() && !open) StartPayIn(avatar, true);
  }

protected:
  // Hands out the address, so the pay-in counts this very field down and the tests can read what
  // is left.
  int* PayInNeed() override { return &need; }
  void ShowNeedLeft(int left) override { shownLeft = left; }
  // A test can set open from outside while units are walking in; the last arrival then finds the
  // opening done and must not complete it again.
  bool PayInDone() override { return open; }
  // Books both sides from one TakePayment result: the hire count rises by the units and the banked
  // coins fall by what those units cost.
  void CompletePayIn() override {
    open = true;
    ++completions;
    const IslandOpenings::Payment paid = TakePayment();
    hires->SetValue(hires->Value() + paid.hires);
    banked->SetValue(banked->Value() - paid.price);
  }
};

}  // namespace

class CrowdMechanicsTest : public CrowdTest {
protected:
  // Hires n recruiters from a purse of 1000 coins. The need is set to n first because a row with
  // nothing needed is locked.
  void HireRecruiters(int n) {
    Game::User().IslandCoins(0)->SetValue(1000);
    hiring.SelectIsland(0);
    hiring.SetNeeded(HireKind::Recruiter, n);
    for (int i = 0; i < n; ++i) {
      hiring.OpenRow(HireKind::Recruiter);  // the tutorial's lock after its second hire
      panel->Press(HireKind::Recruiter);
    }
  }
  // The need and both counters are assigned before the step, as Start reads the need and
  // CompletePayIn uses the pointers unchecked.
  TestOpening* MakeOpening(int need, glm::vec3 at) {
    eng::GameObject* go = eng::CreateGameObject("Opening", &island->transform());
    go->transform().setPosition(at);
    auto* trigger = go->AddComponent<eng::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = {2, 2, 2};
    auto* opening = go->AddComponent<TestOpening>();
    opening->need = need;
    opening->hires = &hiring.HireCount(HireKind::Recruiter);
    opening->banked = &hiring.Banked();
    Step();
    return opening;
  }
};

TEST_F(CrowdMechanicsTest, SlotQueue_OffersOnlyArrivedPeopleHighestPlaceFirst) {
  // With places 0 and 1 reserved and both people there, the first empty place is 2, the last
  // waiting 1 and two are taken. If only person 0 has arrived, the last waiting drops to 0 while
  // the other numbers stay.
  const std::vector<QueueCase> cases = {
      {"empty", {}, 0, -1, 0},
      {"reserved, still walking", {{Op::Reserve, 0}}, 1, -1, 1},
      {"arrived", {{Op::Reserve, 0}, {Op::Arrive, 0}}, 1, 0, 1},
      {"the later place first", {{Op::Reserve, 0}, {Op::Reserve, 1}, {Op::Arrive, 0}, {Op::Arrive, 1}}, 2, 1, 2},
      {"a walker above a waiter", {{Op::Reserve, 0}, {Op::Reserve, 1}, {Op::Arrive, 0}}, 2, 0, 2},
      {"full", {{Op::Reserve, 0}, {Op::Reserve, 1}, {Op::Reserve, 2}}, -1, -1, 3},
      {"a hand-over frees its place",
       {{Op::Reserve, 0}, {Op::Reserve, 1}, {Op::Reserve, 2}, {Op::Arrive, 2}, {Op::HandOver, 2}},
       2,
       -1,
       2},
      {"a hole is filled first", {{Op::Reserve, 0}, {Op::Reserve, 1}, {Op::HandOver, 0}}, 0, -1, 1},
      {"a destroyed person leaves its place empty", {{Op::Reserve, 0}, {Op::Arrive, 0}, {Op::Destroy, 0}}, 0, -1, 0},
  };
  for (const QueueCase& c : cases) {
    SCOPED_TRACE(c.name);
    SlotQueue<Waiter> queue(3);
    std::vector<Waiter*> people;
    // Three people are made for each case, used or not, so that a slot number is a valid index.
    for (int i = 0; i < 3; ++i) people.push_back(eng::CreateGameObject("Waiter")->AddComponent<Waiter>());
    for (const Action& a : c.actions) {
      Waiter& who = *people[static_cast<size_t>(a.slot)];
      switch (a.op) {
        case Op::Reserve: queue.Reserve(a.slot, who); break;
        case Op::Arrive: who.arrived = true; break;
        case Op::HandOver: EXPECT_EQ(queue.HandOver(a.slot), &who); break;
        case Op::Destroy:
          eng::Destroy(who.gameObject());
          // The destruction needs a frame to take effect before the queue is read.
          Step();
          break;
      }
    }
    EXPECT_EQ(queue.FirstEmpty(), c.firstEmpty);
    EXPECT_EQ(queue.LastWaiting(), c.lastWaiting);
    EXPECT_EQ(queue.Taken(), c.taken);
    EXPECT_EQ(queue.Full(), c.firstEmpty < 0);
  }
  SlotQueue<Waiter> queue(2);
  Waiter* who = eng::CreateGameObject("Waiter")->AddComponent<Waiter>();
  // Two places are numbered 0 and 1, so 2 is the first number that must be refused.
  EXPECT_THROW(queue.Reserve(2, *who), std::out_of_range);
}

// The step runs at once and then on every beat, until it asks to stop.
TEST_F(CrowdMechanicsTest, HandOverBeat_StepsNowAndEveryBeatUntilItStops) {
  struct Case {
    int stopAfter;  // calls before it returns false; 0: never
    int expected;   // calls in 1.2 s
  };
  // In 1.2 s a beat of 0.5 s gives calls at 0, 0.5 and 1.0, which makes three. A stopAfter of 0
  // never matches because the counter is raised before it is compared.
  for (const Case c : {Case{0, 3}, Case{1, 1}, Case{2, 2}}) {
    SCOPED_TRACE(c.stopAfter);
    auto* owner = eng::CreateGameObject("Owner")->AddComponent<Waiter>();
    int calls = 0;
    owner->StartRoutine(HandOverBeat(0.5f, [&calls, c] { return ++calls != c.stopAfter; }));
    // No frame has passed yet: the first call happens inside StartRoutine.
    EXPECT_EQ(calls, 1);
    Run(1.2);
    EXPECT_EQ(calls, c.expected);
    eng::Destroy(owner->gameObject());
  }
}

TEST_F(CrowdMechanicsTest, PayIn_TakesExactlyTheNeedAndCompletesOnce) {
  struct Case {
    const char* name;
    int units, need;
    bool leaveAtOnce;      // leaving does not stop a pay-in under way
    bool openedMeanwhile;  // something else opened it while the units walked in
    int needLeft, completions, unitsLeft;
  };
  // In the second case the single unit is used up and the need drops from 2 to 1 without an
  // opening. In the last, one of two units walks in and brings the need to 0, but the completion
  // is withheld.
  const std::vector<Case> cases = {
      {"enough", 3, 2, false, false, 0, 1, 1},
      {"too few", 1, 2, false, false, 1, 0, 0},
      {"left the zone at once", 2, 2, true, false, 0, 1, 0},
      {"opened meanwhile: the last arrival completes nothing", 2, 1, false, true, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Wipes what the previous case left. The store is emptied before Init, which would otherwise
    // read the old values back.
    Away();
    avatar->Clear(0);
    eng::Prefs().DeleteAll();
    Game::User().Init();
    Game::User().FinishGuide.SetValue(true);
    Step();
    HireRecruiters(c.units);
    ASSERT_EQ(Count(avatar->recruiters), c.units);
    // Built while the avatar is away, so walking there counts as entering.
    TestOpening* opening = MakeOpening(c.need, {0, 0, 0});
    const int hiresBefore = hiring.HireCount(HireKind::Recruiter).Value();
    WalkTo(opening->transform().position());
    ASSERT_TRUE(opening->PayingIn());
    if (c.leaveAtOnce) Away();
    if (c.openedMeanwhile) opening->open = true;
    // Allows twice the walking time for each needed unit and a second more, so the wait grows with
    // the need.
    Run(c.need * PayIn::kWalkSeconds * 2 + 1.0);
    EXPECT_EQ(opening->need, c.needLeft);
    EXPECT_EQ(opening->completions, c.completions);
    EXPECT_EQ(Count(avatar->recruiters), c.unitsLeft);
    EXPECT_EQ(opening->UnitsWalkingIn(), 0);
    // Hires are booked for the whole need or not at all: the unit lost in the too-few case leaves
    // the count unchanged.
    EXPECT_EQ(hiring.HireCount(HireKind::Recruiter).Value(), hiresBefore + (c.completions ? c.need : 0));
    if (c.completions == 0 && !c.openedMeanwhile) {
      EXPECT_EQ(opening->shownLeft, c.needLeft);
    }
    // A second visit after the last unit changes nothing.
    Away();
    WalkTo(opening->transform().position());
    Run(1.0);
    EXPECT_EQ(opening->completions, c.completions);
    eng::Destroy(opening->gameObject());
    Step();
  }
}

// What a completed stop wrote stands after a restart: read back from the store, it is open, counted and paid.
TEST_F(CrowdMechanicsTest, PayIn_CompletedStopIsRestoredFromTheStore) {
  Game::User().FinishGuide.SetValue(true);
  BusStop* stop = MakeStop(1, {0, 0, 0}, 2);
  HireRecruiters(2);
  const int hires = hiring.HireCount(HireKind::Recruiter).Value();
  const int banked = hiring.Banked().Value();
  int prices = 0;
  // The prices have to be added up before the walk, which uses the units up. The cast passes over
  // guards, which share this list.
  for (const auto& unit : avatar->recruiters)
    if (const auto* r = dynamic_cast<const Recruiter*>(unit.Get())) prices += r->cust;
  WalkTo(stop->transform().position());
  Run(2.0);
  ASSERT_TRUE(Game::User().Flag("UnLockBustop1").Value());
  ASSERT_TRUE(stop->anim);
  // The two seconds above must cover both walk-ins yet end before the opening animation does.
  EXPECT_TRUE(stop->anim->IsInState(BusStop::kUnlockState)) << "the stop plays its opening";
  EXPECT_TRUE(stop->BusStopSelf->activeSelf());
  EXPECT_EQ(hiring.HireCount(HireKind::Recruiter).Value(), hires + 2);
  EXPECT_EQ(hiring.Banked().Value(), banked - prices);
  Away();
  Game::User().Init();  // a restart reads everything back from the store
  EXPECT_TRUE(Game::User().Flag("UnLockBustop1").Value());
  EXPECT_EQ(Game::User().UnlockIslandCount(0)->Value(), 1);
  EXPECT_EQ(hiring.HireCount(HireKind::Recruiter).Value(), hires + 2);
  EXPECT_EQ(hiring.Banked().Value(), banked - prices);
}

}  // namespace GGame::test
