/*
 * Checks when the engine calls each Behaviour callback, by stepping an engine frame by frame while
 * small components write to a shared log. The log belongs to the fixture and is reached through a
 * global pointer, because the components have no other link to the test. Many tests empty the log
 * between steps, so the comparison after it covers just what happened since. The later tests check
 * which per-frame passes a type joins and that behaviours keep their order when some leave and
 * rejoin.
 */
#include "EngineFixture.h"

using namespace eng;
using eng::test::EngineTest;

namespace {

// Null outside a running test, which turns logging into a no-op.
std::vector<std::string>* g_log = nullptr;

struct Recorder : Behaviour {
  std::string id;
  explicit Recorder(std::string n) : id(std::move(n)) {}
  void Log(const char* what) {
    if (g_log) g_log->push_back(id + "." + what);
  }
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void FixedUpdate() override { Log("FixedUpdate"); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
};

class Lifecycle : public EngineTest {
protected:
  std::vector<std::string> log;
  void SetUp() override { g_log = &log; }
  // The engine is a base class member and so outlives log. Clearing the pointer here keeps any
  // callback made while the engine is destroyed from writing to a dead vector.
  void TearDown() override { g_log = nullptr; }
};

}  // namespace

TEST_F(Lifecycle, FrameOrderOfASmallScene) {
  frameTime = 0.02f;  // one fixed step per frame
  GameObject* parent = Make("parent");
  parent->AddComponent<Recorder>("p");
  GameObject* child = Make("child", &parent->transform());
  child->AddComponent<Recorder>("c");
  Step(2);
  Destroy(*parent);
  Step();
  // Awake and OnEnable come before any frame, object by object. Start then runs for both objects
  // ahead of the first FixedUpdate. At teardown OnDisable goes parent first, while OnDestroy goes
  // child first.
  std::vector<std::string> expected = {
      "p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable",
      // frame 0
      "p.Start", "c.Start", "p.FixedUpdate", "c.FixedUpdate", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate",
      // frame 1
      "p.FixedUpdate", "c.FixedUpdate", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate",
      // frame 2: still alive during the frame, torn down at its end, children first
      "p.FixedUpdate", "c.FixedUpdate", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable",
      "c.OnDisable", "c.OnDestroy", "p.OnDestroy"};
  EXPECT_EQ(log, expected);
}

TEST_F(Lifecycle, InactiveObjectWaitsForActivationBeforeAwake) {
  GameObject* go = Make("go");
  // Has to come before AddComponent, since adding to an active object would wake the component.
  go->SetActive(false);
  go->AddComponent<Recorder>("r");
  Step();
  EXPECT_TRUE(log.empty());
  go->SetActive(true);
  // No Step in between: SetActive itself runs the two callbacks, and Start is left for the next
  // frame.
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  log.clear();
  Step();
  // Only the first entry is compared, because a 1/60 s frame is shorter than the 0.02 s fixed step
  // and may or may not contain a FixedUpdate.
  EXPECT_EQ(log.front(), "r.Start");
}

TEST_F(Lifecycle, DeactivatingParentDisablesChildrenAndReactivationDoesNotAwakeAgain) {
  GameObject* parent = Make("parent");
  GameObject* child = Make("child", &parent->transform());
  child->AddComponent<Recorder>("c");
  Step();
  log.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag stays set while its parent is off, which is why turning the parent on
  // again is enough to enable it.
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

namespace {
struct Spawner : Behaviour {
  int updates = 0;
  Ref<GameObject> spawned;
  void Update() override {
    // The counter limits spawning to the first Update, so the second frame logs a single "s".
    if (updates++ == 0) {
      spawned = CreateGameObject("spawned");
      spawned->AddComponent<Recorder>("s");
    }
  }
};
}  // namespace

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
  Make("spawner")->AddComponent<Spawner>();
  Step();
  // Exactly two entries: the new object wakes inside the spawner's Update but gets no Start,
  // Update or LateUpdate in that same frame.
  EXPECT_EQ(log, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
  log.clear();
  Step();
  EXPECT_EQ(log[0], "s.Start");
  EXPECT_NE(std::find(log.begin(), log.end(), "s.Update"), log.end());
}

TEST_F(Lifecycle, RefReadsNullOnlyAfterTheFrameEnds) {
  GameObject* go = Make("doomed");
  Recorder* r = go->AddComponent<Recorder>("d");
  Ref<GameObject> ref(go);
  Ref<Recorder> cref(r);
  Destroy(*go);
  // Destroy only marks the object. It stays readable through go until the Step below ends the
  // frame, after which the raw pointers must not be used and the Refs are what can be tested.
  EXPECT_TRUE(ref);
  EXPECT_TRUE(go->IsDestroying());
  Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(cref);
  // A new object reusing the slot does not revive old refs.
  GameObject* other = Make("other");
  EXPECT_FALSE(ref);
  EXPECT_TRUE(Ref<GameObject>(other));
}

TEST_F(Lifecycle, DestroyingAComponentKeepsTheObject) {
  GameObject* go = Make("go");
  Recorder* r = go->AddComponent<Recorder>("r");
  Step();
  log.clear();
  Destroy(*r);
  Step();
  // Only the last entry matters, since a component marked for destruction can still get its
  // callbacks during that frame.
  EXPECT_EQ(log.back(), "r.OnDestroy");
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(Ref<GameObject>(go));
}

TEST_F(Lifecycle, DisabledBehaviourGetsNoUpdates) {
  GameObject* go = Make("go");
  Recorder* r = go->AddComponent<Recorder>("r");
  Step();
  log.clear();
  r->setEnabled(false);
  Step();
  // OnDisable comes from setEnabled itself. With nothing after it, the whole following frame
  // skipped the behaviour although its object is still active.
  EXPECT_EQ(log, (std::vector<std::string>{"r.OnDisable"}));
}

TEST_F(Lifecycle, FindByTagAndName) {
  GameObject* a = Make("a");
  a->tag = "Player";
  GameObject* b = Make("b", &a->transform());
  b->tag = "Player";
  // Both objects carry the tag, and the parent, created first, is the one returned.
  EXPECT_EQ(engine.FindWithTag("Player"), a);
  EXPECT_EQ(engine.FindGameObjectsWithTag("Player").size(), 2u);
  EXPECT_EQ(engine.Find("b"), b);
  b->SetActive(false);
  // An inactive object drops out of both the tag search and the name search.
  EXPECT_EQ(engine.FindGameObjectsWithTag("Player").size(), 1u);
  EXPECT_EQ(engine.Find("b"), nullptr);
}

namespace {
// Types that declare only some of the per-frame callbacks, directly or through a base.
struct LateOnly : Behaviour {
  std::string id;
  explicit LateOnly(std::string n) : id(std::move(n)) {}
  void LateUpdate() override {
    if (g_log) g_log->push_back(id + ".LateUpdate");
  }
};
// Gets LateUpdate purely by inheritance, so the pass detection has to look at base classes too.
struct LateThroughBase : LateOnly {
  using LateOnly::LateOnly;
  // Start is not a per-frame pass and must add no bit to the mask.
  void Start() override {}
};
struct Silent : Behaviour {};
struct HearsStays : Silent {
  void OnTriggerStay(Collider&) override {}
};
// Checked at compile time, so a wrong mask stops the build. Recorder's Awake, OnEnable, Start and
// other one-off callbacks leave no trace in its mask.
static_assert(PassesOf<Recorder>() == (kFixedUpdatePass | kUpdatePass | kLateUpdatePass));
static_assert(PassesOf<HearsStays>() == kTriggerStayPass);
static_assert(PassesOf<LateThroughBase>() == kLateUpdatePass);
static_assert(PassesOf<Silent>() == 0);
}  // namespace

// Each pass calls only the behaviours with its callback, still in the order they were listed, and a disabled one
// leaves every pass it was in.
TEST_F(Lifecycle, PassesKeepListingOrderAcrossTypes) {
  frameTime = 0.02f;
  GameObject* a = Make("a");
  a->AddComponent<Recorder>("r1");
  a->AddComponent<LateThroughBase>("l");
  a->AddComponent<Silent>();
  a->AddComponent<Recorder>("r2");
  Step();
  // Drops the first frame with its Awake, OnEnable and Start entries, leaving a plain frame to
  // compare.
  log.clear();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"r1.FixedUpdate", "r2.FixedUpdate", "r1.Update", "r2.Update",
                                           "r1.LateUpdate", "l.LateUpdate", "r2.LateUpdate"}));
  log.clear();
  // Index 1 is r2: GetComponents lists the Recorders alone, in the order they were added.
  // Disabling "l" logs nothing, because LateOnly records only LateUpdate.
  a->GetComponents<Recorder>()[1]->setEnabled(false);
  a->GetComponent<LateThroughBase>()->setEnabled(false);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"r2.OnDisable", "r1.FixedUpdate", "r1.Update", "r1.LateUpdate"}));
}

namespace {
struct Counted : Behaviour {
  int index = 0;
  // Must be set before the first Update, which uses it without a null check.
  std::vector<int>* order = nullptr;
  void Update() override { order->push_back(index); }
};
}  // namespace

// Behaviours leaving and joining the list between frames, in bulk and one by one, and during a pass: the
// others keep their listing order and a rejoining one goes to the end.
TEST_F(Lifecycle, LeavingAndRejoiningKeepsListingOrder) {
  std::vector<int> order;
  std::vector<Counted*> all;
  for (int i = 0; i < 10; ++i) {
    auto* c = Make("c")->AddComponent<Counted>();
    c->index = i;
    c->order = &order;
    all.push_back(c);
  }
  // Leaves 0, 1, 3, 4. Enabling 5 again appends it, and disabling 1 then gives 0, 3, 4, 5.
  for (int i : {2, 5, 6, 7, 8, 9}) all[static_cast<size_t>(i)]->setEnabled(false);  // mostly holes: closed at once
  all[5]->setEnabled(true);
  all[1]->setEnabled(false);
  Step();
  EXPECT_EQ(order, (std::vector<int>{0, 3, 4, 5}));
  struct Leaver : Behaviour {
    Counted* other = nullptr;
    void Update() override {
      // Leaves and rejoins in the middle of the Update pass, once only because other is reset. The
      // target, 0, stands ahead of the leaver in the list and has to move behind it.
      if (other) other->setEnabled(false), other->setEnabled(true), other = nullptr;
    }
  };
  Make("leaver")->AddComponent<Leaver>()->other = all[0];
  Step();
  // The frame in which the move happens is not compared; the new order is read from the next one.
  order.clear();
  Step();
  EXPECT_EQ(order, (std::vector<int>{3, 4, 5, 0}));
  // The four Counted still enabled plus the leaver, so disabled behaviours leave no entries
  // behind.
  EXPECT_EQ(engine.behaviours.size(), 5u);
}
