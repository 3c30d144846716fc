/*
 * Bakes a TrueType file into one alpha atlas with per-glyph metrics, then turns UTF-8 text into
 * quads that point into that atlas. Load fills the members only after its checks have passed, so a
 * failed call leaves a previously loaded font intact. Layout splits the text into lines, decodes
 * each to code points and advances a pen glyph by glyph. MeasureLine uses the same scale and the
 * same advances, which is what keeps alignment and placement in agreement.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace eng::render {
namespace {

constexpr uint32_t kFallbackChar = '?';

// The first four bytes of the font formats stb_truetype reads.
bool LooksLikeFont(const std::vector<unsigned char>& data) {
  // Rejects empty and tiny files before the four-byte comparisons below read from the buffer.
  if (data.size() < 12) return false;
  static constexpr unsigned char kTags[][4] = {
      {0, 1, 0, 0}, {'t', 'r', 'u', 'e'}, {'O', 'T', 'T', 'O'}, {'t', 't', 'c', 'f'}};
  return std::any_of(std::begin(kTags), std::end(kTags),
                     [&](const auto& tag) { return std::memcmp(data.data(), tag, 4) == 0; });
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  // Running to i == size closes the last line without a trailing newline. Empty text therefore
  // gives one empty line, and "a\n" gives two lines.
  for (size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  return lines;
}

}  // namespace

std::vector<uint32_t> DecodeUtf8(std::string_view text) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Counts the continuation bytes promised by the lead: 0xC3 gives 1, 0xE2 gives 2, 0xF0 gives
    // 3, and a stray 0x80 gives -1.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0)) {  // bad lead or cut short
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask strips the length bits from the lead. For the bytes C3 A9, 0xC3 & 0x1F is 3, and
    // the loop then yields (3 << 6) | 0x29 = 0xE9.
    uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      ok = ok && (b & 0xC0) == 0x80;
      cp = (cp << 6) | (b & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    // A broken sequence skips only its lead, so a valid byte after it survives: C3 41 decodes to
    // U+FFFD and then 'A'.
    i += ok ? static_cast<size_t>(extra) + 1 : 1;
  }
  return out;
}

std::string Font::DefaultPath() {
  const std::string bundled = std::string(CROWD_CONTENT_DIR) + "/fonts/DejaVuSans.ttf";
  std::error_code ec;
  return std::filesystem::exists(bundled, ec) ? bundled : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

bool Font::Load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open font file " + path;
    return false;
  }
  const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  // The tag check must come first, because stb_truetype receives a bare pointer and parses
  // whatever it finds there.
  if (!LooksLikeFont(data) || !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
    error = "not a TrueType font: " + path;
    return false;
  }
  std::vector<uint8_t> atlas(static_cast<size_t>(kAtlasSize) * kAtlasSize);
  stbtt_bakedchar baked[kLastChar - kFirstChar + 1];
  // Only a positive result means that every glyph fitted; a negative one reports how many did
  // before space ran out.
  if (stbtt_BakeFontBitmap(data.data(), 0, kBakePixels, atlas.data(), kAtlasSize, kAtlasSize, kFirstChar,
                           static_cast<int>(std::size(baked)), baked) <= 0) {
    error = "font glyphs do not fit the atlas: " + path;
    return false;
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  const float scale = stbtt_ScaleForPixelHeight(&info, kBakePixels);
  // Font units become bake pixels here. Descent is negative below the baseline, so subtracting it
  // adds to the span.
  ascent_ = static_cast<float>(ascent) * scale;
  lineSpan_ = static_cast<float>(ascent - descent) * scale;
  for (size_t i = 0; i < std::size(baked); ++i) {
    const stbtt_bakedchar& b = baked[i];
    glyphs_[i] = {{b.x0, b.y0}, {b.x1, b.y1}, {b.xoff, b.yoff}, b.xadvance};
  }
  atlas_ = std::move(atlas);
  loaded_ = true;
  return true;
}

const Font::Glyph& Font::GlyphOf(uint32_t codepoint) const {
  // U+FFFD also ends up here and shows as '?'. The fallback must itself lie in the baked range, or
  // the index below would leave the array.
  if (codepoint < kFirstChar || codepoint > kLastChar) codepoint = kFallbackChar;
  return glyphs_[codepoint - kFirstChar];
}

float Font::MeasureLine(std::string_view line, float lineHeight) const {
  const float k = lineHeight / lineSpan_;
  float width = 0;
  for (uint32_t cp : DecodeUtf8(line)) width += GlyphOf(cp).advance * k;
  return width;
}

TextLayout Font::Layout(std::string_view text, float lineHeight, LineAlign align) const {
  TextLayout layout;
  if (!loaded_) return layout;
  const std::vector<std::string_view> lines = SplitLines(text);
  for (std::string_view line : lines) layout.size.x = std::max(layout.size.x, MeasureLine(line, lineHeight));
  layout.size.y = lineHeight * static_cast<float>(lines.size());

  const float k = lineHeight / lineSpan_;
  const float inv = 1.0f / static_cast<float>(kAtlasSize);
  for (size_t i = 0; i < lines.size(); ++i) {
    const float slack = layout.size.x - MeasureLine(lines[i], lineHeight);
    // With a widest line of 100 and this line at 60, slack is 40, so the pen starts at 0, 20 or
    // 40.
    float pen = align == LineAlign::Left ? 0.0f : align == LineAlign::Center ? slack * 0.5f : slack;
    const float baseline = -static_cast<float>(i) * lineHeight - ascent_ * k;
    for (uint32_t cp : DecodeUtf8(lines[i])) {
      const Glyph& g = GlyphOf(cp);
      const glm::vec2 extent = (g.atlasMax - g.atlasMin) * k;
      // A space has no area and gets no quad, but the pen still moves on below.
      if (extent.x > 0 && extent.y > 0) {
        // Glyph offsets run y down while the layout runs y up, hence the subtraction.
        const float top = baseline - g.offset.y * k;
        const glm::vec2 min{pen + g.offset.x * k, top - extent.y};
        layout.glyphs.push_back({min, min + extent, g.atlasMin * inv, g.atlasMax * inv});
      }
      pen += g.advance * k;
    }
  }
  return layout;
}

}  // namespace eng::render
