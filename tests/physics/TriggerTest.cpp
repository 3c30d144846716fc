#include <cmath>

#include "PhysicsFixture.h"

using namespace eng;
using eng::test::PhysicsTest;

namespace {

/// Records trigger callbacks with the fixed step they came in.
struct TriggerLog : Behaviour {
  struct Entry {
    std::string kind;
    std::string other;
    int step;
  };
  std::vector<Entry> entries;
  bool playerOnly = false;
  void Record(const char* kind, Collider& other) {
    if (playerOnly && !other.gameObject().CompareTag("Player")) return;
    entries.push_back({kind, other.gameObject().name, static_cast<int>(std::lround(Time::State().fixedTime / 0.02))});
  }
  void OnTriggerEnter(Collider& other) override { Record("enter", other); }
  void OnTriggerStay(Collider& other) override { Record("stay", other); }
  void OnTriggerExit(Collider& other) override { Record("exit", other); }
  int Count(const std::string& kind) const {
    int n = 0;
    for (auto& e : entries) n += e.kind == kind;
    return n;
  }
};

/// Drives its body like the avatar does: velocity set every frame.
struct Walker : Behaviour {
  glm::vec3 velocity{0.0f};
  void Update() override { gameObject().GetComponent<Rigidbody>()->velocity = velocity; }
};

}  // namespace

TEST_F(PhysicsTest, ZoneSeesTheAvatarEnterStayEveryStepAndLeave_AndIgnoresUntaggedBodies) {
  GameObject* zone = MakeBox("zone", {0, 0, 0}, {2, 1, 2}, true);
  auto* zoneLog = zone->AddComponent<TriggerLog>();
  zoneLog->playerOnly = true;
  GameObject* avatar = MakeAvatar({-4, 0, 0});
  avatar->AddComponent<Walker>()->velocity = {5, 0, 0};
  auto* avatarLog = avatar->AddComponent<TriggerLog>();
  GameObject* stray = MakeAvatar({-4, 0, 3}, "Untagged");
  stray->AddComponent<Walker>()->velocity = {5, 0, -3};  // crosses the zone too
  RunSeconds(2.0);

  ASSERT_EQ(zoneLog->Count("enter"), 1);
  ASSERT_EQ(zoneLog->Count("exit"), 1);
  const auto& e = zoneLog->entries;
  EXPECT_EQ(e.front().kind, "enter");
  EXPECT_EQ(e.back().kind, "exit");
  for (auto& entry : e) EXPECT_EQ(entry.other, "avatar");
  // One stay per fixed step between the enter step and the exit step, none on either.
  for (size_t i = 1; i + 1 < e.size(); ++i) {
    EXPECT_EQ(e[i].kind, "stay");
    EXPECT_EQ(e[i].step, e[0].step + static_cast<int>(i));
  }
  EXPECT_EQ(e.back().step, e[e.size() - 2].step + 1);
  // Overlap of 3 units (zone 2 wide + circle 1 wide) at 5 units/s: about 0.6 s, 30 steps.
  EXPECT_NEAR(static_cast<double>(e.size()), 31.0, 2.0);
  // The avatar's own behaviours hear the zone too.
  EXPECT_EQ(avatarLog->Count("enter"), 1);
  EXPECT_EQ(avatarLog->entries.front().other, "zone");
  EXPECT_EQ(avatarLog->Count("exit"), 1);
}

TEST_F(PhysicsTest, ZoneMovedOntoARestingAvatarSeesItEnter) {
  MakeAvatar({5, 0, 5});
  GameObject* zone = MakeBox("zone", {0, 0, 0}, {2, 1, 2}, true);
  auto* log = zone->AddComponent<TriggerLog>();
  Step(5);
  EXPECT_TRUE(log->entries.empty());
  zone->transform().setPosition({5, 0, 5});
  Step(2);
  ASSERT_EQ(log->Count("enter"), 1);
  EXPECT_EQ(log->Count("stay"), 1);
}

// A zone that stays where it is but changes its shape fields must still be rebuilt by the next step.
TEST_F(PhysicsTest, StillZoneChangedInPlaceSeesTheAvatarItNowCovers) {
  struct Case {
    const char* change;
    void (*apply)(BoxCollider&);
  };
  const Case cases[] = {
      {"grown",
       [](BoxCollider& b) {
         b.size = {12, 1, 12};
       }},
      {"centre moved",
       [](BoxCollider& b) {
         b.center = {5, 0, 5};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    GameObject* avatar = MakeAvatar({5, 0, 5});
    GameObject* zone = MakeBox("zone", {0, 0, 0}, {2, 1, 2}, true);
    auto* log = zone->AddComponent<TriggerLog>();
    Step(3);
    EXPECT_TRUE(log->entries.empty());
    c.apply(*zone->GetComponent<BoxCollider>());
    Step(1);
    EXPECT_EQ(log->Count("enter"), 1);
    Destroy(*zone);
    Destroy(*avatar);
    Step(1);
  }
}

enum class Removal { DestroyObject, DeactivateObject, DisableCollider, DestroyCollider };

class ZoneGoingAway : public PhysicsTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(ZoneGoingAway, GivesTheAvatarAnExitAndNoMoreStays) {
  GameObject* zone = MakeBox("zone", {0, 0, 0}, {2, 1, 2}, true);
  GameObject* avatar = MakeAvatar({0, 0, 0});
  auto* log = avatar->AddComponent<TriggerLog>();
  Step(3);
  ASSERT_EQ(log->Count("enter"), 1);
  ASSERT_EQ(log->Count("stay"), 2);
  auto* box = zone->GetComponent<BoxCollider>();
  switch (GetParam()) {
    case Removal::DestroyObject: Destroy(*zone); break;
    case Removal::DeactivateObject: zone->SetActive(false); break;
    case Removal::DisableCollider: box->setEnabled(false); break;
    case Removal::DestroyCollider: Destroy(*box); break;
  }
  Step(3);
  EXPECT_EQ(log->Count("exit"), 1);
  // A destroy waits for the end of the frame, so that frame's step still sees the zone; the others act at once.
  const bool deferred = GetParam() == Removal::DestroyObject || GetParam() == Removal::DestroyCollider;
  EXPECT_EQ(log->Count("stay"), deferred ? 3 : 2);
  EXPECT_EQ(world().OverlapCount(), 0u);
  if (GetParam() == Removal::DeactivateObject || GetParam() == Removal::DisableCollider) {
    zone->SetActive(true);
    box->setEnabled(true);
    Step(1);
    EXPECT_EQ(log->Count("enter"), 2);  // back where it overlaps: a new enter
  }
}

INSTANTIATE_TEST_SUITE_P(Removals, ZoneGoingAway,
                         ::testing::Values(Removal::DestroyObject, Removal::DeactivateObject, Removal::DisableCollider,
                                           Removal::DestroyCollider));

TEST_F(PhysicsTest, CallbackThatDisablesItsZoneEndsTheOverlapOnce) {
  struct Closer : Behaviour {
    int exits = 0;
    void OnTriggerEnter(Collider&) override { gameObject().GetComponent<BoxCollider>()->setEnabled(false); }
    void OnTriggerExit(Collider&) override { ++exits; }
  };
  GameObject* zone = MakeBox("zone", {0, 0, 0}, {2, 1, 2}, true);
  auto* closer = zone->AddComponent<Closer>();
  GameObject* avatar = MakeAvatar({0, 0, 0});
  auto* log = avatar->AddComponent<TriggerLog>();
  Step(3);
  EXPECT_EQ(closer->exits, 1);
  // The zone closed while its own enter was being delivered: the avatar still hears the enter, then the exit.
  ASSERT_EQ(log->entries.size(), 2u);
  EXPECT_EQ(log->entries[0].kind, "enter");
  EXPECT_EQ(log->entries[1].kind, "exit");
}

// A kinematic body with no collider sits out of the simulation while it rests; a trigger added to it later still
// sees the avatar it was put on, and once moved it carries that trigger along.
TEST_F(PhysicsTest, RestingKinematicBodyGivenATriggerLaterSeesTheAvatar) {
  MakeAvatar({5, 0, 5});
  GameObject* carrier = Make("carrier");
  carrier->AddComponent<Rigidbody>()->isKinematic = true;
  Step(5);
  carrier->transform().setPosition({5, 0, 5});
  auto* box = carrier->AddComponent<BoxCollider>();
  box->size = {2, 1, 2};
  box->isTrigger = true;
  auto* log = carrier->AddComponent<TriggerLog>();
  Step(2);
  EXPECT_EQ(log->Count("enter"), 1);
  carrier->GetComponent<Rigidbody>()->MovePosition({5, 0, 6.9f});
  Step(3);
  EXPECT_EQ(log->Count("exit"), 1);
  EXPECT_NEAR(carrier->transform().position().z, 6.9f, 1e-4f);
}

// A direction normalised from nothing or a script's "walk nan nan" must not reach Box2D: a body at a non-finite
// place overlaps every trigger at once. Such a body stays where it was simulated last.
TEST_F(PhysicsTest, ANonFiniteVelocityOrPositionNeverReachesTheSimulation) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    glm::vec3 velocity;
    glm::vec3 teleport;  // set on the Transform by game code; finite means "none"
  };
  const Case cases[] = {{"nan velocity", {nan, 0, nan}, {0, 0, 0}},
                        {"infinite velocity", {inf, 0, -inf}, {0, 0, 0}},
                        {"nan position", {0, 0, 0}, {nan, 0, nan}},
                        {"infinite position", {0, 0, 0}, {inf, 0, 0}}};
  std::vector<std::pair<GameObject*, TriggerLog*>> placed;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const float z = 10.0f * static_cast<float>(i);
    auto* zoneLog = MakeBox("zone", {6, 0, z}, {2, 1, 2}, true)->AddComponent<TriggerLog>();
    GameObject* avatar = MakeAvatar({0, 0, z});
    avatar->AddComponent<Walker>()->velocity = cases[i].velocity;
    placed.emplace_back(avatar, zoneLog);
  }
  Step(1);
  for (size_t i = 0; i < std::size(cases); ++i)
    if (!std::isfinite(cases[i].teleport.x)) placed[i].first->transform().setPosition(cases[i].teleport);
  RunSeconds(0.5);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    const glm::vec3 p = placed[i].first->transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(p.z, 10.0f * static_cast<float>(i), 1e-3f);
    EXPECT_EQ(placed[i].second->Count("enter"), 0);
  }
}
