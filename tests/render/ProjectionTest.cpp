#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/engine/EngineFixture.h"

namespace eng::render {
namespace {

class CameraTest : public test::EngineTest {
protected:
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
  const float half = glm::radians(camera->fieldOfView * 0.5f);
  const glm::vec3 edge = camera->transform().TransformPoint({0, std::tan(half) * 10.0f, 10.0f});
  EXPECT_NEAR(camera->WorldToScreenPoint(edge, screen).y, screen.y, 0.5f);

  const glm::vec3 target{2, 0, 5};
  const glm::vec3 p = camera->WorldToScreenPoint(target, screen);
  glm::vec3 origin, direction;
  camera->ScreenPointToRay(glm::vec2(p), screen, origin, direction);
  const glm::vec3 toTarget = glm::normalize(target - origin);
  EXPECT_NEAR(glm::dot(direction, toTarget), 1.0f, 1e-4f);
}

TEST_F(CameraTest, MainPrefersTheTaggedActiveCamera) {
  Camera* plain = MakeCamera("plain");
  EXPECT_EQ(Camera::main(), plain);
  Camera* tagged = MakeCamera("main", std::string(Camera::kMainTag));
  EXPECT_EQ(Camera::main(), tagged);
  tagged->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), plain);
  plain->setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);

  // Of several alike the first in draw order leads, whatever order they became active in.
  tagged->gameObject().SetActive(true);
  Camera* second = MakeCamera("second", std::string(Camera::kMainTag));
  tagged->gameObject().SetActive(false);
  tagged->gameObject().SetActive(true);
  EXPECT_EQ(Camera::main(), tagged);
  Destroy(tagged->gameObject());
  EXPECT_EQ(Camera::main(), second) << "one being destroyed is not used";
}

}  // namespace
}  // namespace eng::render
