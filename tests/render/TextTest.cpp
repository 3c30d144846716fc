/*
 * Covers text from bytes to triangles: UTF-8 decoding, font loading, line layout and the labels
 * that TextMesh places in the world. Layout yields glyph quads hanging below y = 0, and TextMesh
 * turns them into batches in a RenderList, oriented by the view's right and up vectors. Tests that
 * need real glyphs are skipped if the default font cannot be loaded.
 */
#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/TextMesh.h"
#include "tests/engine/EngineFixture.h"

namespace eng::render {
namespace {

// Loads the font once for the whole suite and shares it between tests, which only read from it.
// The suite owns the raw pointer and deletes it at teardown.
class FontTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    std::string error;
    font_ = new Font();
    loaded_ = font_->Load(Font::DefaultPath(), error);
  }
  static void TearDownTestSuite() { delete font_; }
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running, so no test lays out text with a font
    // that failed to load.
    if (!loaded_) GTEST_SKIP() << "the DejaVu font is not installed";
  }
  static Font* font_;
  static bool loaded_;
};
Font* FontTest::font_ = nullptr;
bool FontTest::loaded_ = false;

TEST_F(FontTest, LabelsGrowWithTheirTextAndSizeAndHangBelowTheOrigin) {
  const TextLayout a = font_->Layout("$1", 1.0f, LineAlign::Left);
  const TextLayout b = font_->Layout("$120", 1.0f, LineAlign::Left);
  EXPECT_GT(b.size.x, a.size.x);
  EXPECT_EQ(b.glyphs.size(), 4u);
  EXPECT_NEAR(font_->Layout("$120", 2.0f, LineAlign::Left).size.x, 2 * b.size.x, 1e-3f);
  EXPECT_FLOAT_EQ(b.size.y, 1.0f);
  // Each quad must lie within one line height below the origin, apart from a small margin for
  // rounding.
  for (const GlyphQuad& g : b.glyphs) {
    EXPECT_LE(g.max.y, 0.01f);
    EXPECT_GE(g.min.y, -1.01f);
    EXPECT_LT(g.uvMin.x, g.uvMax.x);
  }
  EXPECT_EQ(font_->Layout("3 7", 1.0f, LineAlign::Left).glyphs.size(), 2u) << "spaces advance without a quad";
}

TEST_F(FontTest, LinesStackAndAlignWithinTheWidestLine) {
  const TextLayout two = font_->Layout("3/7\n1", 1.0f, LineAlign::Left);
  EXPECT_FLOAT_EQ(two.size.y, 2.0f);
  const float wide = font_->MeasureLine("3/7", 1.0f), narrow = font_->MeasureLine("1", 1.0f);
  struct Case {
    LineAlign align;
    float shift;
  };
  // The shift is the free space beside the narrow line: none, half or all of it. With widths of
  // 1.5 and 0.5, the lower line would move by 0, 0.5 or 1.
  for (const Case& c : {Case{LineAlign::Left, 0}, Case{LineAlign::Center, (wide - narrow) / 2},
                        Case{LineAlign::Right, wide - narrow}}) {
    const TextLayout layout = font_->Layout("3/7\n1", 1.0f, c.align);
    const TextLayout alone = font_->Layout("1", 1.0f, LineAlign::Left);
    // Glyphs come in text order, so the last one is the "1" on the second line. Comparing it with
    // a "1" laid out alone leaves just the alignment shift.
    EXPECT_NEAR(layout.glyphs.back().min.x, alone.glyphs.back().min.x + c.shift, 1e-4f);
    EXPECT_LT(layout.glyphs.back().max.y, -0.9f) << "the second line sits one line lower";
  }
}

TEST_F(FontTest, CharactersOutsideTheAtlasShowAsQuestionMarks) {
  const TextLayout odd = font_->Layout("\xE2\x82\xAC", 1.0f, LineAlign::Left);  // the euro sign
  const TextLayout question = font_->Layout("?", 1.0f, LineAlign::Left);
  ASSERT_EQ(odd.glyphs.size(), 1u);
  // The same atlas coordinates mean the same picture. A single quad also shows that the three
  // bytes were read as one character.
  EXPECT_EQ(odd.glyphs[0].uvMin, question.glyphs[0].uvMin);
}

TEST(FontLoad, MissingOrBrokenFilesAreReportedAndLayOutNothing) {
  Font font;
  std::string error;
  EXPECT_FALSE(font.Load("/nonexistent/font.ttf", error));
  EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
  const std::string junk = ::testing::TempDir() + "/junk.ttf";
  FILE* f = fopen(junk.c_str(), "wb");
  fputs("this is not a font at all", f);
  fclose(f);
  // This file exists and can be opened, so the failure has to come from its contents and carries a
  // different message.
  EXPECT_FALSE(font.Load(junk, error));
  EXPECT_NE(error.find("not a TrueType font"), std::string::npos);
  EXPECT_TRUE(font.Layout("$120", 1, LineAlign::Left).glyphs.empty());
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
  struct Case {
    std::string text;
    std::vector<uint32_t> expected;
  };
  // A malformed byte gives one U+FFFD and decoding resumes at the very next byte, so a cut-off
  // "\xE2\x82" gives two and the "a" after a bad byte survives. A valid pair joins its payload
  // bits: C3 A9 is 3 * 64 + 0x29 = 0xE9. The "a" stands in its own literal because it is a hex
  // digit and would otherwise be read as part of the escape.
  const Case table[] = {
      {"$1", {'$', '1'}},
      {"\xC3\xA9", {0xE9}},
      {"\xE2\x82\xAC", {0x20AC}},
      {"\xF0\x9F\x92\xB0", {0x1F4B0}},
      {"\xE2\x82", {0xFFFD, 0xFFFD}},  // cut short
      {"\x80"
       "a",
       {0xFFFD, 'a'}},  // stray continuation byte
      {"\xC3"
       "a",
       {0xFFFD, 'a'}},  // lead without its continuation
  };
  for (const Case& c : table) EXPECT_EQ(DecodeUtf8(c.text), c.expected);
}

class TextMeshTest : public test::EngineTest {};

TEST_F(TextMeshTest, LabelFacesTheCameraCentredOnItsObject) {
  Font font;
  std::string error;
  if (!font.Load(Font::DefaultPath(), error)) GTEST_SKIP() << error;
  auto* label = Make("label")->AddComponent<TextMesh>();
  label->text = "3/7";
  // With no visible outline, only the glyphs themselves produce quads, which makes the vertex
  // count below predictable.
  label->outline.a = 0;
  label->transform().setPosition({2, 3, 4});
  RenderList list;
  const glm::vec3 right = glm::normalize(glm::vec3(1, 0, 1)), up{0, 1, 0};
  label->Submit(list, {{0, 0, 0}, right, up, 0, &font});
  ASSERT_EQ(list.world.size(), 1u);
  glm::vec3 sum(0.0f);
  for (const TexturedVertex& v : list.world[0].vertices) {
    sum += v.position;
    // The cross product is the normal of the view plane, so a zero dot product means that the
    // vertex lies in the plane through the label's position.
    EXPECT_NEAR(glm::dot(v.position - glm::vec3(2, 3, 4), glm::cross(up, right)), 0.0f, 1e-4f) << "in the view plane";
  }
  const glm::vec3 centre = sum / static_cast<float>(list.world[0].vertices.size());
  EXPECT_NEAR(glm::distance(centre, glm::vec3(2, 3, 4)), 0.0f, 0.25f);
  label->Submit(list, {{0, 0, 0}, right, up, 0, nullptr});  // no font: nothing more, no crash
  // Three glyphs of two triangles each make 18 vertices; the second call added none.
  EXPECT_EQ(list.world[0].vertices.size(), 18u);
}

// A price far from the camera keeps a legible share of the screen; its icon leads the text, centred as one.
TEST_F(TextMeshTest, NeedLabelKeepsItsScreenHeightAndLeadsWithItsIcon) {
  Font font;
  std::string error;
  if (!font.Load(Font::DefaultPath(), error)) GTEST_SKIP() << error;
  auto* label = Make("need")->AddComponent<TextMesh>();
  label->text = "20";
  label->outline.a = 0;
  label->characterSize = 0.5f;
  label->minScreenHeight = 0.03f;
  const glm::vec3 right{1, 0, 0}, up{0, 1, 0};
  const float perUnit = 1.2f;  // screen heights per world unit at distance 1
  // At distance 10 the label fills 0.5 * 1.2 / 10 = 0.06 of the screen, above the 0.03 minimum, so
  // its size stays 0.5. At distance 40 it would fill only 0.015, so the line height grows to 0.03
  // * 40 / 1.2 = 1.
  const struct { float distance, expectHeight; } cases[] = {{10.0f, 0.5f}, {40.0f, 0.03f * 40.0f / 1.2f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    label->transform().setPosition({0, 0, c.distance});
    EXPECT_NEAR(label->LineHeight({{0, 0, 0}, right, up, 0, &font, perUnit}), c.expectHeight, 1e-4f);
  }
  label->icon = ui::Sprite::CreateProcedural("icon", 8, 8);
  RenderList list;
  // The label is still at distance 40 from the last case, so this is laid out at the enlarged line
  // height of 1.
  label->Submit(list, {{0, 0, 0}, right, up, 0, &font, perUnit});
  ASSERT_EQ(list.world.size(), 2u) << "the glyphs and the icon";
  float iconMaxX = -1e9f, textMinX = 1e9f, minX = 1e9f, maxX = -1e9f;
  for (const TriangleBatch& batch : list.world)
    for (const TexturedVertex& v : batch.vertices) {
      if (batch.texture.kind == TextureKind::Sprite) {
        iconMaxX = std::max(iconMaxX, v.position.x);
      } else {
        textMinX = std::min(textMinX, v.position.x);
      }
      minX = std::min(minX, v.position.x);
      maxX = std::max(maxX, v.position.x);
    }
  EXPECT_LT(iconMaxX, textMinX) << "the icon sits before the number";
  // The label is at x = 0, so a centred span has ends that cancel out; a sum of 0.2 allows the
  // middle to be 0.1 off.
  EXPECT_NEAR(minX + maxX, 0.0f, 0.2f) << "icon and number are centred together";
}

}  // namespace
}  // namespace eng::render
