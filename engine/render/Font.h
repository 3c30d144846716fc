#pragma once
// Font: the UI and label typeface baked once into an alpha atlas (printable Latin-1), and text layout on it.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace eng::render {

/// One glyph placed by Layout: a rectangle in layout units (y up) and its atlas uv rectangle.
struct GlyphQuad {
  glm::vec2 min, max;
  glm::vec2 uvMin, uvMax;
};

struct TextLayout {
  std::vector<GlyphQuad> glyphs;
  glm::vec2 size{0.0f};  ///< width of the widest line, height of all lines
};

/// Horizontal placement of each line inside the layout's width.
enum class LineAlign { Left, Center, Right };

class Font {
public:
  static constexpr int kAtlasSize = 1024;
  static constexpr uint32_t kFirstChar = 32;  ///< first baked code point (space)
  static constexpr uint32_t kLastChar = 255;  ///< last baked code point (the Latin-1 letters, the middle dot)
  static constexpr float kBakePixels = 48.0f;

  /// The bundled font when present, else the system's DejaVu Sans.
  static std::string DefaultPath();
  /// Reads and bakes a TrueType file; on failure returns false and says why in `error`.
  bool Load(const std::string& path, std::string& error);
  bool loaded() const { return loaded_; }

  /// Lays out `text` (UTF-8; '\n' breaks lines; characters outside the atlas show as '?') with lines
  /// `lineHeight` apart. The layout's box spans (0, -size.y) to (size.x, 0): the first line hangs below y = 0.
  TextLayout Layout(std::string_view text, float lineHeight, LineAlign align) const;
  /// Width of one line of text at `lineHeight`.
  float MeasureLine(std::string_view line, float lineHeight) const;

  /// Alpha coverage, kAtlasSize x kAtlasSize, rows top-down.
  const std::vector<uint8_t>& atlas() const { return atlas_; }

private:
  struct Glyph {
    glm::vec2 atlasMin, atlasMax;  // pixels
    glm::vec2 offset;              // pixels from the pen at the baseline to the top-left, y down
    float advance = 0;
  };
  const Glyph& GlyphOf(uint32_t codepoint) const;

  bool loaded_ = false;
  std::vector<uint8_t> atlas_;
  std::array<Glyph, kLastChar - kFirstChar + 1> glyphs_{};
  float ascent_ = 0;              // pixels above the baseline at kBakePixels
  float lineSpan_ = kBakePixels;  // ascent - descent in pixels
};

/// Decodes UTF-8; malformed bytes come out as U+FFFD.
std::vector<uint32_t> DecodeUtf8(std::string_view text);

}  // namespace eng::render
