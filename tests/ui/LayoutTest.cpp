/*
 * Checks layout arithmetic, draw order and text measuring against results worked out by hand. Most
 * tests loop over a table of cases and name the current one in a trace, so a failure points to its
 * row. Those built on the fixture start from a 1080 x 1920 canvas at scale 1; the plain ones at
 * the end create their own engine where they need objects. Rects are given as lower-left corner
 * and size, with y pointing up.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "tests/ui/UiFixture.h"

namespace eng::ui::test {
namespace {

// Allows 0.001 of error per component, because scaled and anchored rects come out of float
// arithmetic.
void ExpectRect(const Rect& r, glm::vec2 min, glm::vec2 size) {
  EXPECT_NEAR(r.min.x, min.x, 1e-3f);
  EXPECT_NEAR(r.min.y, min.y, 1e-3f);
  EXPECT_NEAR(r.size.x, size.x, 1e-3f);
  EXPECT_NEAR(r.size.y, size.y, 1e-3f);
}

// The inputs of one rect and the screen rect expected from them. The size delta is added to the
// span between the anchors, so with equal anchors it is the size itself.
struct RectCase {
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  float scale;
  glm::vec2 expectMin, expectSize;
};

// In the stretched case the size is 1080 - 40 = 1040 by 1920 - 60 = 1860. The pivot sits at (540 -
// 10, 960 - 10) = (530, 950), and half the size back from there gives (10, 20). In the scaled case
// 100 x 100 doubles around (540, 960), which gives a corner of (440, 860).
TEST_F(UiTest, RectFollowsAnchorsPivotAndScale) {
  const RectCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, 1, {440, 910}, {200, 100}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, 1, {970, 1850}, {100, 50}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60}, 1, {10, 20}, {1040, 1860}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 200}, 1, {0, 30}, {1080, 200}},
      {"scaled about its pivot",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 100},
       2,
       {440, 860},
       {200, 200}},
  };
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* o = Make(c.name, &canvasObject->transform());
    RectTransform& r = RectOf(*o);
    r.anchorMin = c.anchorMin;
    r.anchorMax = c.anchorMax;
    r.pivot = c.pivot;
    r.anchoredPosition = c.anchoredPosition;
    r.sizeDelta = c.sizeDelta;
    o->transform().setLocalScale({c.scale, c.scale, 1});
    ExpectRect(r.ScreenRect(), c.expectMin, c.expectSize);
  }
}

// The panel keeps its corner at (100, 100) and shrinks to 200 x 100, so its upper-right corner is
// at (300, 200). The child is centred there and its 40 units become 20 on screen, giving a minimum
// of (290, 190).
TEST_F(UiTest, ChildLaysOutInsideScaledParent) {
  Image* panel = MakeImage("Panel", canvasObject, {100, 100}, {400, 200});
  panel->transform().setLocalScale({0.5f, 0.5f, 1});  // pivot at the lower-left corner
  GameObject* child = Make("Child", &panel->transform());
  RectTransform& r = RectOf(*child);
  r.anchorMin = r.anchorMax = glm::vec2(1.0f);  // upper-right of the panel
  r.sizeDelta = {40, 40};
  ExpectRect(r.ScreenRect(), {290, 190}, {20, 20});
  const auto corners = r.GetWorldCorners();
  // Index 2 is the upper-right corner: 290 + 20 = 310 and 190 + 20 = 210.
  EXPECT_NEAR(corners[2].x, 310, 1e-3f);
  EXPECT_NEAR(corners[2].y, 210, 1e-3f);

  // The position is set in world space, so it must survive the conversion into the half-scale
  // parent and back.
  r.setPosition({150, 150});
  EXPECT_NEAR(r.position().x, 150, 1e-3f);
  EXPECT_NEAR(r.position().y, 150, 1e-3f);
}

TEST_F(UiTest, OffsetsMoveOneEdgeOnly) {
  GameObject* o = Make("Bar", &canvasObject->transform());
  RectTransform& r = RectOf(*o);
  r.Stretch();
  // Pulls only the top edge down, 1920 - 44 = 1876; the bottom edge has to stay at 0.
  r.setOffsetMax({0, -44});  // clear a notch at the top
  ExpectRect(r.ScreenRect(), {0, 0}, {1080, 1876});
}

// A match of 0 scales by width and 1 by height. The expected canvas size is in canvas units, that
// is, the window size divided by the scale.
struct ScaleCase {
  glm::vec2 window;
  float match;
  float expectScale;
  glm::vec2 expectCanvas;
};

// At 540 x 960 the window has the reference shape, so both matches give 0.5. A 1000 x 1000 window
// separates them: by width the scale is 1000 / 1080 and the canvas 1080 units square, by height
// 1000 / 1920 and 1920 units square.
TEST_F(UiTest, CanvasScalesReferenceResolutionToWindow) {
  const ScaleCase cases[] = {
      {{1080, 1920}, 0, 1.0f, {1080, 1920}},
      {{540, 960}, 0, 0.5f, {1080, 1920}},
      {{540, 960}, 1, 0.5f, {1080, 1920}},
      {{1000, 1000}, 0, 1000.0f / 1080, {1080, 1080}},
      {{1000, 1000}, 1, 1000.0f / 1920, {1920, 1920}},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y << " match " << c.match);
    GetScreen().SetSize(c.window);
    canvas->scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->ScaleFactor(), c.expectScale, 1e-4f);
    ExpectRect(canvas->rect(), {0, 0}, c.expectCanvas);
  }
}

// Game width is 9/16 of the height in whole pixels, centred in the window. For 1280 x 720 that is
// 405, with a left bar of 437 from (1280 - 405) / 2 = 437.5. For 1000 x 1000, 562.5 becomes 563
// and the bar 218.
TEST_F(UiTest, WindowsWiderThanPortraitShowTheGameWholeBetweenBars) {
  const struct {
    glm::vec2 window, game, origin;
  } cases[] = {
      {{540, 960}, {540, 960}, {0, 0}},
      {{1280, 720}, {405, 720}, {437, 0}},
      {{1000, 1000}, {563, 1000}, {218, 0}},
      {{1125, 2436}, {1125, 2436}, {0, 0}},  // taller than 9:16: the whole window
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
    GetScreen().FitWindow(c.window);
    EXPECT_EQ(GetScreen().size(), c.game);
    EXPECT_EQ(GetScreen().origin(), c.origin);
    EXPECT_EQ(GetScreen().windowSize(), c.window);
    // A width in whole pixels, such as 563 x 1000, is not exactly 9:16, so the check leaves 2
    // units of room.
    EXPECT_NEAR(GetScreen().referenceSize().x, 1080.0f, 2.0f) << "the canvas keeps its portrait width";
    EXPECT_TRUE(GetScreen().Contains(c.origin + c.game * 0.5f));
    EXPECT_FALSE(GetScreen().Contains(c.origin - glm::vec2(1, 0))) << "left of the game is a bar or outside";
    EXPECT_FALSE(GetScreen().Contains(c.origin + glm::vec2(c.game.x + 1, 0)));
  }
}

TEST_F(UiTest, ScreenIgnoresEmptySizes) {
  GetScreen().SetSize({540, 960});
  // The empty size must leave the earlier one in place, so the height stays 960.
  GetScreen().SetSize({0, 0});
  EXPECT_EQ(GetScreen().height(), 960);
}

// A parent comes before its children, and a whole subtree before the next sibling: Back, Front,
// Later. The inactive image and the one with alpha 0 produce no items at all.
TEST_F(UiTest, DrawListIsInDrawOrderWithGroupAlpha) {
  Image* back = MakeImage("Back", canvasObject, {0, 0}, {100, 100});
  Image* front = MakeImage("Front", &back->gameObject(), {10, 10}, {50, 50});
  Image* hidden = MakeImage("Hidden", canvasObject, {0, 0}, {10, 10});
  Image* later = MakeImage("Later", canvasObject, {0, 0}, {10, 10});
  hidden->gameObject().SetActive(false);
  back->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  front->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  front->color = {1, 0, 0, 0.8f};
  Image* invisible = MakeImage("Invisible", canvasObject, {0, 0}, {10, 10});
  invisible->color.a = 0;

  const CanvasDraw draw = BuildDrawList(*canvas);
  ASSERT_EQ(draw.items.size(), 3u);
  EXPECT_EQ(draw.items[0].image, back);
  EXPECT_EQ(draw.items[1].image, front);
  EXPECT_EQ(draw.items[2].image, later);
  EXPECT_NEAR(draw.items[0].color.a, 0.5f, 1e-5f);
  // Group alphas multiply down the hierarchy together with the image's own: 0.8 * 0.5 * 0.5 = 0.2.
  EXPECT_NEAR(draw.items[1].color.a, 0.8f * 0.25f, 1e-5f);
  ExpectRect(draw.items[1].rect, {10, 10}, {50, 50});
}

// The canvases are created in the order 0, 10, -5, so creation order cannot pass for sort order.
TEST_F(UiTest, CanvasesDrawInSortOrder) {
  GameObject* top = MakeCanvas("Top", 10);
  GameObject* bottom = MakeCanvas("Bottom", -5);
  const auto canvases = CanvasesInDrawOrder();
  ASSERT_EQ(canvases.size(), 3u);
  EXPECT_EQ(&canvases[0]->gameObject(), bottom);
  EXPECT_EQ(canvases[1], canvas);
  EXPECT_EQ(&canvases[2]->gameObject(), top);
}

TEST_F(UiTest, FillAndFadeTweensReachTheirTargets) {
  Image* ring = MakeImage("Ring", canvasObject, {0, 0}, {10, 10});
  ring->type = Image::Type::Filled;
  ring->setFillAmount(0);
  CanvasGroup* group = canvasObject->AddComponent<CanvasGroup>();
  // Linear easing makes the halfway value predictable: 0.25 s of 0.5 s gives 0.5, with some
  // tolerance for frame steps. The fade sets no easing here, so it is checked only at its end.
  UiTweens::Fill(*ring, 1, 0.5f).SetEase(Ease::Linear);
  UiTweens::Fade(*group, 0, 0.5f);
  RunSeconds(0.25);
  EXPECT_NEAR(ring->fillAmount(), 0.5f, 0.05f);
  // Brings the total to 0.55 s, past the end of both tweens, so the exact targets can be expected.
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(ring->fillAmount(), 1);
  EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST(ImageFill, AmountIsClamped) {
  Engine engine;
  Image* image = CreateGameObject("I")->AddComponent<Image>();
  image->setFillAmount(1.5f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
  image->setFillAmount(-1);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0);
}

// Only complete, known tags are removed. Spaced angle brackets, unknown names and a tag that is
// never closed stay in the text as typed.
TEST(RichText, TagsAreStrippedForLayout) {
  const std::pair<const char*, const char*> cases[] = {
      {"<color=red>$120</color>", "$120"},
      {"<b>3</b>/<i>7</i>", "3/7"},
      {"<size=60>Big</size> text", "Big text"},
      {"a < b > c", "a < b > c"},  // not a tag
      {"<unknown>x</unknown>", "<unknown>x</unknown>"},
      {"open <color=red", "open <color=red"},
  };
  for (auto [in, out] : cases) EXPECT_EQ(StripRichText(in), out) << in;
}

TEST(RichText, PreferredWidthMeasuresVisibleGlyphs) {
  Engine engine;
  Text* text = CreateGameObject("T")->AddComponent<Text>();
  text->text = "1234";
  const float plain = text->preferredWidth();
  // The width is that of the widest line without tags, so the shorter second line "12" must not
  // change it.
  text->text = "<color=#ffcc00>1234</color>\n12";
  EXPECT_FLOAT_EQ(text->preferredWidth(), plain);
  text->text = "ééé";  // three glyphs, six bytes
  EXPECT_FLOAT_EQ(text->preferredWidth(), plain * 3 / 4);
  // With rich text off the tags count as visible text: "<b>1</b>" has 8 characters, twice the
  // width of "1234". These ratios rely on the glyphs used here having equal widths.
  text->supportRichText = false;
  text->text = "<b>1</b>";
  EXPECT_FLOAT_EQ(text->preferredWidth(), plain * 8 / 4);
}

}  // namespace
}  // namespace eng::ui::test
