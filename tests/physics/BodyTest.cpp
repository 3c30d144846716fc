#include "PhysicsFixture.h"
#include "engine/physics/VerticalFall.h"

using namespace eng;
using eng::test::PhysicsTest;

namespace {
struct Walker : Behaviour {
  glm::vec3 velocity{0.0f};
  void Update() override { gameObject().GetComponent<Rigidbody>()->velocity = velocity; }
};
}  // namespace

class WallStops : public PhysicsTest, public ::testing::WithParamInterface<float> {};

TEST_P(WallStops, ADynamicCircleDrivenIntoIt) {
  MakeBox("wall", {3, 0, 0}, {1, 1, 10}, false);  // its face is at x = 2.5
  GameObject* avatar = MakeAvatar({0, 0, 0});
  avatar->AddComponent<Walker>()->velocity = {GetParam(), 0, 0};
  RunSeconds(2.0);
  const float x = avatar->transform().position().x;
  EXPECT_LT(x, 2.0f + 0.02f);  // circle of radius 0.5 against the face
  EXPECT_GT(x, 1.9f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, WallStops, ::testing::Values(2.0f, 7.5f, 40.0f, 90.0f));

TEST_F(PhysicsTest, BodyFollowsVelocityAndItsTransformIsTakenOver) {
  GameObject* avatar = MakeAvatar({0, 2, 0});
  auto* body = avatar->GetComponent<Rigidbody>();
  body->velocity = {0, 0, 3};
  RunSeconds(1.0);
  EXPECT_NEAR(avatar->transform().position().z, 3.0f, 1e-3f);
  EXPECT_FLOAT_EQ(avatar->transform().position().y, 2.0f);  // height is not simulated without a fall
  avatar->transform().setPosition({10, 2, 10});             // a teleport by game code
  Step(1);
  EXPECT_NEAR(avatar->transform().position().x, 10.0f, 1e-4f);
  EXPECT_NEAR(avatar->transform().position().z, 10.06f, 1e-3f);
}

TEST_F(PhysicsTest, KinematicBodyMovesOnlyWhereItIsPut) {
  GameObject* pusher = MakeAvatar({0, 0, 0});
  auto* body = pusher->GetComponent<Rigidbody>();
  body->isKinematic = true;
  body->velocity = {5, 0, 0};
  Step(10);
  EXPECT_FLOAT_EQ(pusher->transform().position().x, 0.0f);
  body->MovePosition({1, 0.5f, 0});
  Step(1);
  EXPECT_NEAR(pusher->transform().position().x, 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(pusher->transform().position().y, 0.5f);
}

TEST_F(PhysicsTest, ColliderOnAChildMovesWithItsBody) {
  GameObject* avatar = MakeAvatar({0, 0, 0});
  GameObject* part = Make("part", &avatar->transform());
  part->transform().setLocalPosition({0, 0, 2});
  part->AddComponent<BoxCollider>()->isTrigger = true;
  GameObject* zone = MakeBox("zone", {0, 0, 6}, {1, 1, 1}, true);
  (void)zone;
  avatar->GetComponent<Rigidbody>()->velocity = {0, 0, 4};
  Step(1);
  EXPECT_EQ(part->GetComponent<BoxCollider>()->attachedRigidbody(), avatar->GetComponent<Rigidbody>());
  RunSeconds(1.0);
  EXPECT_EQ(world().OverlapCount(), 1u);  // the part (at z 6) reaches the zone, the avatar (at z 4) does not
}

// The two ways a fall is driven: the helper's own gravity, and a body whose gravity is applied by hand.
enum class FallDrive { OwnGravity, ForceOnBody };

class Falls : public PhysicsTest, public ::testing::WithParamInterface<FallDrive> {};

TEST_P(Falls, LandOnTheGroundOnce) {
  struct HandGravity : Behaviour {
    void FixedUpdate() override {
      gameObject().GetComponent<Rigidbody>()->AddForce({0, -9.81f, 0}, ForceMode::Acceleration);
    }
  };
  GameObject* head = Make("head");
  head->transform().setPosition({1, 5, 1});
  auto* fall = head->AddComponent<VerticalFall>();
  fall->groundHeight = 0.0f;
  if (GetParam() == FallDrive::ForceOnBody) {
    head->AddComponent<SphereCollider>();
    head->AddComponent<Rigidbody>()->useGravity = false;
    head->AddComponent<HandGravity>();
  }
  int landings = 0;
  double landedAt = 0;
  fall->landed.Add([&] {
    ++landings;
    landedAt = Time::State().fixedTime;
  });
  RunSeconds(3.0);
  EXPECT_EQ(landings, 1);
  EXPECT_NEAR(landedAt, std::sqrt(2 * 5 / 9.81), 0.05);
  EXPECT_FLOAT_EQ(head->transform().position().y, 0.0f);
  EXPECT_TRUE(fall->grounded());
}

INSTANTIATE_TEST_SUITE_P(Drives, Falls, ::testing::Values(FallDrive::OwnGravity, FallDrive::ForceOnBody));

TEST_F(PhysicsTest, KinematicBodyDoesNotFall) {
  GameObject* part = MakeAvatar({0, 3, 0});
  part->GetComponent<Rigidbody>()->isKinematic = true;
  part->AddComponent<VerticalFall>()->groundHeight = 0.0f;
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(part->transform().position().y, 3.0f);
}

// A resting kinematic part with nothing to collide (a contestant's head) is left out of the simulation while its
// parent carries it; once it is made dynamic it starts from where it was carried, not where it was left out.
TEST_F(PhysicsTest, PartLeftOutOfTheSimulationStartsWhereItWasCarried) {
  GameObject* carrier = MakeAvatar({0, 0, 0});
  GameObject* head = Make("head", &carrier->transform());
  head->transform().setLocalPosition({0, 1.6f, 0});
  auto* body = head->AddComponent<Rigidbody>();
  body->isKinematic = true;
  body->useGravity = false;
  for (int i = 1; i <= 5; ++i) {
    carrier->transform().setPosition({float(i), 0, 2.0f * float(i)});
    Step();
  }
  head->transform().SetParent(nullptr, true);
  head->AddComponent<SphereCollider>();
  body->isKinematic = false;
  Step();
  const glm::vec3 at = head->transform().position();
  EXPECT_NEAR(at.x, 5.0f, 0.05f);
  EXPECT_NEAR(at.z, 10.0f, 0.05f);
}
