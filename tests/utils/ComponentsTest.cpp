/*
 * Tests small lifetime, event and pooling components by running frames or calling their entry
 * points directly. Ref handles stand in for raw pointers wherever an object may be destroyed,
 * because they turn false once it is gone. Destruction is checked after a frame has run, while
 * deactivation can be seen immediately. The pool tests follow a copy from its factory through
 * parking to reuse, and then the cases in which a copy is destroyed or was not spawned by the
 * pool.
 */
#include "framework/utils/AnimationEvent.h"
#include "framework/utils/AutoDesactive.h"
#include "framework/utils/AutoDestroy.h"
#include "framework/utils/ObjectPool.h"
#include "framework/utils/PooledItem.h"

#include "engine/EngineFixture.h"
#include "engine/core/Time.h"

namespace GGame {
namespace {

using eng::GameObject;
using eng::Ref;

class UtilComponentsTest : public eng::test::EngineTest {};

// No delay is set, so the built-in one is tested by bracketing it: alive after 0.25 seconds, gone
// after 0.35.
TEST_F(UtilComponentsTest, AutoDestroyWaitsItsDelayFromTheFirstFrame) {
  GameObject* g = Make("fx");
  g->AddComponent<AutoDestroy>();
  Ref<GameObject> ref = g;
  RunSeconds(0.25);
  EXPECT_TRUE(ref);
  RunSeconds(0.1);
  EXPECT_FALSE(ref);
}

TEST_F(UtilComponentsTest, AutoDesactiveOnRealTimeIgnoresTheTimeScale) {
  GameObject* g = Make("label");
  auto* dismiss = g->AddComponent<AutoDesactive>();
  dismiss->IgnoreTimeScale = true;
  dismiss->Delay = 0.5f;
  // Called after the fields are set, so the half-second delay and the clock choice are in place
  // when the wait begins.
  dismiss->Init();
  eng::Time::setTimeScale(0);
  Ref<GameObject> ref = g;
  RunSeconds(0.6);
  EXPECT_FALSE(ref);
  // The time scale is global state, so it is put back.
  eng::Time::setTimeScale(1);
}

// Without flags, an animation event does not destroy the object and Desactive merely hides it.
// With DismissByAnimEvent the event destroys it, and with DismissWhenInvisible switching it off is
// enough.
TEST_F(UtilComponentsTest, AutoDesactiveDismissRules) {
  GameObject* kept = Make("kept");
  kept->AddComponent<AutoDesactive>()->OnAnimationPlayFinished(1);
  kept->GetComponent<AutoDesactive>()->Desactive();
  GameObject* byEvent = Make("byEvent");
  auto* e = byEvent->AddComponent<AutoDesactive>();
  e->DismissByAnimEvent = true;
  e->OnAnimationPlayFinished2("end");
  GameObject* byHiding = Make("byHiding");
  byHiding->AddComponent<AutoDesactive>()->DismissWhenInvisible = true;
  byHiding->SetActive(false);
  Ref<GameObject> refs[] = {kept, byEvent, byHiding};
  Step();
  EXPECT_TRUE(refs[0]);
  EXPECT_FALSE(kept->activeSelf());
  EXPECT_FALSE(refs[1]);
  EXPECT_FALSE(refs[2]);
}

TEST_F(UtilComponentsTest, AnimationEventForwardsToItsHandlers) {
  auto* forwarder = Make("anim")->AddComponent<G::AnimationEvent>();
  std::vector<std::string> got;
  forwarder->onAnimEvent.Add([&](int v) { got.push_back("event " + std::to_string(v)); });
  forwarder->onAnimFinishedMsg.Add([&](const std::string& m) { got.push_back("msg " + m); });
  forwarder->OnAnimEvent(3);
  forwarder->OnAnimFinished();  // nothing listens: no effect
  forwarder->OnAnimFinishedMsg("done");
  EXPECT_EQ(got, (std::vector<std::string>{"event 3", "msg done"}));
}

// The factory counts its runs, so a count of 1 after two spawns shows that the parked copy was
// handed out again. Copies are parked under the key given to Spawn, and enabling one clears its
// despawned mark.
TEST_F(UtilComponentsTest, PoolReusesDespawnedCopies) {
  auto& pool = engine.Module<ObjectPool>();
  int built = 0;
  auto factory = [&](eng::Transform* parent) {
    ++built;
    GameObject* g = eng::CreateGameObject("coin", parent);
    g->AddComponent<PooledItem>();
    return g;
  };
  GameObject* first = pool.Spawn("coin", factory);
  auto* item = first->GetComponent<PooledItem>();
  item->Despawn();
  EXPECT_TRUE(item->IsDespawned());
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(pool.ParkedCount("coin"), 1);
  GameObject* again = pool.Spawn("coin", factory);
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->activeSelf());
  EXPECT_FALSE(item->IsDespawned()) << "cleared when enabled again";
  EXPECT_EQ(built, 1);
}

TEST_F(UtilComponentsTest, PoolForgetsDestroyedCopiesAndDestroysStrangers) {
  auto& pool = engine.Module<ObjectPool>();
  auto factory = [](eng::Transform* parent) { return eng::CreateGameObject("coin", parent); };
  GameObject* copy = pool.Spawn("coin", factory);
  pool.Despawn(*copy);
  // Destroyed behind the pool's back while parked; the count must drop to 0 so that a later spawn
  // is not given a dead object.
  eng::Destroy(*copy);
  Step();
  EXPECT_EQ(pool.ParkedCount("coin"), 0);
  GameObject* stranger = Make("stranger");
  Ref<GameObject> ref = stranger;
  // An object the pool did not spawn has no key to be parked under, so it is destroyed.
  pool.Despawn(*stranger);
  Step();
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace GGame
