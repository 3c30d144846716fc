/*
 * Tests how overlapping labels are kept apart, first on plain rectangles with PlaceLabels, then on
 * TextMesh objects seen by a camera with LayOutLabels. A higher priority number wins the place;
 * the other label shifts by a line or is hidden. Rectangles are given as corner and size, with y
 * growing upwards, so a positive shift moves a label up.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/LabelLayout.h"
#include "engine/render/TextMesh.h"
#include "tests/engine/EngineFixture.h"

namespace eng::render {
namespace {

const ui::Rect kScreen{{0, 0}, {400, 800}};
ui::Rect Box(float x, float y) { return {{x, y}, {60, 20}}; }

// Labels on a 400 x 800 screen, 60 x 20 each; one step is 22 pixels.
TEST(PlaceLabels, TheHigherPriorityKeepsItsPlaceAndTheLesserMovesOrHides) {
  // Each label is a box and its priority, and shifts are expected in input order, with nullopt for
  // hidden. When up is taken, the box at y 100 would move to 122 and still touch the one spanning
  // 105 to 125, so it goes down to 78. In the hidden case, three steps up (y 166) would clear the
  // block, so the search must end before that.
  const struct Case {
    const char* what;
    std::vector<LabelBox> labels;
    std::vector<ui::Rect> blocked;
    std::vector<std::optional<float>> shifts;
  } cases[] = {
      {"apart", {{Box(0, 100), 0}, {Box(200, 100), 0}}, {}, {0.0f, 0.0f}},
      {"the lesser moves a line up", {{Box(100, 100), 0}, {Box(110, 100), 2}}, {}, {22.0f, 0.0f}},
      {"or down when up is taken", {{Box(100, 100), 0}, {Box(110, 105), 2}}, {}, {-22.0f, 0.0f}},
      {"a tie keeps the first", {{Box(100, 100), 1}, {Box(110, 100), 1}}, {}, {0.0f, 22.0f}},
      {"under a HUD button: down a line", {{Box(100, 700), 0}}, {{{90, 710}, {100, 100}}}, {-22.0f}},
      {"no free place: hidden", {{Box(100, 100), 0}}, {{{0, 0}, {400, 150}}}, {std::nullopt}},
      {"off the top: moves down", {{Box(100, 790), 0}}, {}, {-22.0f}},
  };
  for (const Case& c : cases) {
    const auto shifts = PlaceLabels(c.labels, c.blocked, kScreen);
    // Stops this test on a wrong count, since the loop below indexes both lists together.
    ASSERT_EQ(shifts.size(), c.shifts.size()) << c.what;
    for (size_t i = 0; i < shifts.size(); ++i) {
      EXPECT_EQ(shifts[i].has_value(), c.shifts[i].has_value()) << c.what << " #" << i;
      if (shifts[i] && c.shifts[i]) {
        EXPECT_NEAR(*shifts[i], *c.shifts[i], 1e-3f) << c.what << " #" << i;
      }
    }
  }
}

// Two labels of the same spot: the lesser is drawn a line higher (world units along the camera's up), and a label
// with no free place is not drawn at all.
class LabelLayoutTest : public test::EngineTest {
protected:
  TextMesh* MakeLabel(const std::string& text, glm::vec3 at, int priority) {
    GameObject* o = Make(text);
    o->transform().setPosition(at);
    auto* label = o->AddComponent<TextMesh>();
    label->text = text;
    label->priority = priority;
    return label;
  }
};

TEST_F(LabelLayoutTest, LabelsOfOneSpotAreDrawnApart) {
  GameObject* eye = Make("cam");
  auto* camera = eye->AddComponent<Camera>();  // at the origin, looking along +z
  TextMesh* count = MakeLabel("4/7", {0, 0, 10}, 0);
  // 0.1 units apart at a depth of 10, the two texts overlap on screen. This one has the higher
  // priority, so it must stay and the other must rise.
  TextMesh* need = MakeLabel("14/67", {0.1f, 0, 10}, 2);
  const std::vector<PlacedLabel> shown = LayOutLabels(*camera, {400, 800}, {});
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(need->placedShift, 0.0f);
  EXPECT_GT(count->placedShift, 0.0f);
  EXPECT_FALSE(count->placedHidden);
  EXPECT_FALSE(ui::Rect(shown[0].box.rect).Contains(shown[1].box.rect.center()));

  const ui::Rect everything{{0, 0}, {400, 800}};
  // A blocked area as large as the screen leaves no free place. The hidden flags live on the
  // labels and are renewed by each layout: count was visible after the first call and is hidden
  // now.
  EXPECT_TRUE(LayOutLabels(*camera, {400, 800}, {everything}).empty());
  EXPECT_TRUE(count->placedHidden);
  EXPECT_TRUE(need->placedHidden);
}

}  // namespace
}  // namespace eng::render
