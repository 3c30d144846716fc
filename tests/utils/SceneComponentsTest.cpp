/*
 * Runs components that act on a scene: screen-border events, a random animation start, and a
 * helper that sets sprite opacity. The border tests place watched objects in front of a camera or
 * far to its side, step a few frames and compare the order of the events heard. The other tests
 * build their objects, run a frame or call the helper, and read the animator or the sprite
 * colours.
 */
#include "framework/utils/AnimStartRandom.h"
#include "framework/utils/CUtils.h"
#include "framework/utils/ObjectOnScreenBorderEvent.h"

#include "engine/EngineFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace GGame {
namespace {

class SceneComponentsTest : public eng::test::EngineTest {
protected:
  // A camera at the origin looking along +z.
  void AddCamera() {
    eng::GameObject* camera = Make("Main Camera");
    // The camera is tagged as the main one before its component is added.
    camera->tag = std::string(eng::render::Camera::kMainTag);
    camera->AddComponent<eng::render::Camera>();
  }
  // Both handlers write to the caller's list by reference, so the list has to outlive every frame
  // in which the watcher runs.
  ObjectOnScreenBorderEvent* Watcher(glm::vec3 position, std::vector<std::string>& heard) {
    eng::GameObject* g = Make("watched");
    g->transform().setPosition(position);
    auto* watcher = g->AddComponent<ObjectOnScreenBorderEvent>();
    watcher->BorderMargin = 0.1f;
    watcher->onInBorder.Add([&heard] { heard.push_back("in"); });
    watcher->onOutBorder.Add([&heard] { heard.push_back("out"); });
    return watcher;
  }
};

// Over three frames, an object starting in view reports "in" twice, while one starting out of view
// reports "out" once. After that, a crossing is reported once: moving the second object to the
// middle adds a single "in".
TEST_F(SceneComponentsTest, BorderEventsRepeatTheStartingStateOnce) {
  AddCamera();
  std::vector<std::string> inside, outside;
  Watcher({0, 0, 10}, inside);
  ObjectOnScreenBorderEvent* leaving = Watcher({100, 0, 10}, outside);
  Step(3);
  EXPECT_EQ(inside, (std::vector<std::string>{"in", "in"}));
  EXPECT_EQ(outside, (std::vector<std::string>{"out"}));
  leaving->transform().setPosition({0, 0, 10});
  Step();
  EXPECT_EQ(outside, (std::vector<std::string>{"out", "in"}));
}

// With no camera there is nothing to measure against, so neither event is raised, not even for the
// starting state.
TEST_F(SceneComponentsTest, BorderEventsWaitForACamera) {
  std::vector<std::string> heard;
  Watcher({0, 0, 10}, heard);
  Step(3);
  EXPECT_TRUE(heard.empty());
}

TEST_F(SceneComponentsTest, AnimStartRandomStartsInsideItsRange) {
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->states = {{.name = "Idle", .length = 10, .loop = true}, {.name = "Walk", .length = 10, .loop = true}};
  // Repeated because the start is drawn at random; one figure might land in the range by luck.
  for (int i = 0; i < 20; ++i) {
    eng::GameObject* g = Make("figure");
    auto* animator = g->AddComponent<eng::Animator>();
    ASSERT_TRUE(animator->SetController(controller));
    auto* start = g->AddComponent<AnimStartRandom>();
    start->Anim = animator;
    // Walk is the second state, so reaching it shows that the name is used and not the
    // controller's first state.
    start->animName = "Walk";
    start->startTimeRangeMin = 0.25f;
    start->startTimeRangeMax = 0.5f;
    Step();
    EXPECT_EQ(animator->currentStateName(), "Walk");
    EXPECT_GE(animator->normalizedTime(), 0.25f);
    // The clip lasts 10 seconds, so 0.01 of it allows for a frame of up to 0.1 seconds.
    EXPECT_LE(animator->normalizedTime(), 0.5f + 0.01f) << "one frame of play on top";
  }
}

// The root's own sprite changes along with those of its direct children; the grandchild keeps its
// alpha of 1.
TEST_F(SceneComponentsTest, SpriteOpacityReachesDirectChildrenOnly) {
  eng::GameObject* root = Make("ring");
  auto* own = root->AddComponent<eng::render::SpriteRenderer>();
  eng::GameObject* child = Make("child", &root->transform());
  auto* childSprite = child->AddComponent<eng::render::SpriteRenderer>();
  auto* grandchild = Make("grandchild", &child->transform())->AddComponent<eng::render::SpriteRenderer>();
  // A child without a sprite renderer must be passed over.
  Make("bare", &root->transform());
  CUtils::SetSpriteOpacityWithChildren(*root, 0.3f);
  EXPECT_FLOAT_EQ(own->color.a, 0.3f);
  EXPECT_FLOAT_EQ(childSprite->color.a, 0.3f);
  EXPECT_FLOAT_EQ(grandchild->color.a, 1.0f);
}

}  // namespace
}  // namespace GGame
