/*
 * Tests a Camera's projection: world points to screen pixels, screen points back to rays, the
 * field of view on narrow screens, and which camera counts as the main one. The screen origin is
 * at the bottom left, with y growing upwards, and the z of a projected point is its depth in front
 * of the camera.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/engine/EngineFixture.h"

namespace eng::render {
namespace {

class CameraTest : public test::EngineTest {
protected:
  // The tag is set before the camera is added, so the camera never exists under a different one.
  Camera* MakeCamera(const std::string& name, const std::string& tag = "Untagged") {
    GameObject* o = Make(name);
    o->tag = tag;
    return o->AddComponent<Camera>();
  }
  const glm::vec2 screen{540, 960};
};

TEST_F(CameraTest, WorldAxesLandWhereTheConventionSays) {
  Camera* camera = MakeCamera("cam");  // at the origin looking along +z
  struct Case {
    glm::vec3 world;
    glm::vec2 direction;
  };  // direction of the screen offset from the centre
  const Case table[] = {{{0, 0, 10}, {0, 0}}, {{3, 0, 10}, {1, 0}}, {{-3, 0, 10}, {-1, 0}}, {{0, 3, 10}, {0, 1}}};
  for (const Case& c : table) {
    const glm::vec3 p = camera->WorldToScreenPoint(c.world, screen);
    const glm::vec2 offset = glm::vec2(p) - screen * 0.5f;
    EXPECT_NEAR(p.z, 10.0f, 1e-3f);
    // Only the side is checked, not the exact distance. Multiplying by the direction makes a
    // correct offset positive: for world x -3 the offset is negative, and times -1 it must exceed
    // 10 pixels. An axis with direction 0 must stay centred.
    for (int axis = 0; axis < 2; ++axis)
      if (c.direction[axis] == 0) {
        EXPECT_NEAR(offset[axis], 0.0f, 1e-2f);
      } else {
        EXPECT_GT(offset[axis] * c.direction[axis], 10.0f) << "world " << c.world.x << "," << c.world.y;
      }
  }
  EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}, screen).z, 0.0f) << "behind the camera";
}

TEST_F(CameraTest, TopOfTheFieldOfViewMeetsTheScreenEdgeAndRaysInvertPoints) {
  Camera* camera = MakeCamera("cam");
  camera->transform().setPosition({1, 8, -6});
  camera->transform().setEulerAngles({40, 20, 0});
  // Half the vertical angle gives the height of the view's upper edge: at depth 10 it is tan(half)
  // * 10 above the axis. That point, moved into world space, must land at y 960.
  const float half = glm::radians(camera->fieldOfView * 0.5f);
  const glm::vec3 edge = camera->transform().TransformPoint({0, std::tan(half) * 10.0f, 10.0f});
  EXPECT_NEAR(camera->WorldToScreenPoint(edge, screen).y, screen.y, 0.5f);

  const glm::vec3 target{2, 0, 5};
  const glm::vec3 p = camera->WorldToScreenPoint(target, screen);
  glm::vec3 origin, direction;
  // The round trip cannot restore the depth, so directions are compared instead. The dot product
  // is 1 only if the ray has unit length and points at the target.
  camera->ScreenPointToRay(glm::vec2(p), screen, origin, direction);
  const glm::vec3 toTarget = glm::normalize(target - origin);
  EXPECT_NEAR(glm::dot(direction, toTarget), 1.0f, 1e-4f);
}

// A point on the right edge of a 9:16 view stays on the right edge of any narrower view; wider views keep the
// vertical view (and so the bars' look), as does a camera without a minimum aspect.
TEST_F(CameraTest, NarrowScreensKeepTheHorizontalViewOfTheMinimumAspect) {
  Camera* camera = MakeCamera("cam");
  camera->minimumAspect = 9.0f / 16.0f;
  // The half width at depth 1 is the half height times the aspect, so ten times this lies on the
  // right edge at depth 10. The sizes below have aspects of about 0.56, 0.46 and 0.45, none wider
  // than the minimum.
  const float halfWidth = std::tan(glm::radians(camera->fieldOfView * 0.5f)) * 9.0f / 16.0f;
  const glm::vec3 rightEdge{halfWidth * 10.0f, 0, 10};
  for (const glm::vec2 size : {glm::vec2(360, 640), glm::vec2(390, 844), glm::vec2(1080, 2400)})
    EXPECT_NEAR(camera->WorldToScreenPoint(rightEdge, size).x, size.x, 0.5f) << size.x << "x" << size.y;
  // At the minimum itself (0.5625) and on a wider screen (0.75) the angle is returned unchanged,
  // hence the exact comparison. Only the narrower 0.46 widens it.
  EXPECT_EQ(camera->VerticalFieldOfView(9.0f / 16.0f), camera->fieldOfView);
  EXPECT_EQ(camera->VerticalFieldOfView(768.0f / 1024.0f), camera->fieldOfView);
  EXPECT_GT(camera->VerticalFieldOfView(390.0f / 844.0f), camera->fieldOfView);
  camera->minimumAspect = 0.0f;
  EXPECT_EQ(camera->VerticalFieldOfView(390.0f / 844.0f), camera->fieldOfView);
}

TEST_F(CameraTest, MainPrefersTheTaggedActiveCamera) {
  Camera* plain = MakeCamera("plain");
  EXPECT_EQ(Camera::main(), plain);
  Camera* tagged = MakeCamera("main", std::string(Camera::kMainTag));
  EXPECT_EQ(Camera::main(), tagged);
  tagged->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), plain);
  // The tagged camera's object is still inactive, so disabling the last usable camera leaves none,
  // and main gives null.
  plain->setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);

  // Of several alike the first in draw order leads, whatever order they became active in.
  tagged->gameObject().SetActive(true);
  Camera* second = MakeCamera("second", std::string(Camera::kMainTag));
  // Switching the first camera off and on makes it the latest to become active. It must still
  // lead, so activation order cannot be what decides.
  tagged->gameObject().SetActive(false);
  tagged->gameObject().SetActive(true);
  EXPECT_EQ(Camera::main(), tagged);
  Destroy(tagged->gameObject());
  EXPECT_EQ(Camera::main(), second) << "one being destroyed is not used";
}

}  // namespace
}  // namespace eng::render
