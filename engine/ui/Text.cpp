#include "engine/ui/Text.h"

#include <algorithm>
#include <array>

namespace eng::ui {

namespace {
// Average advance and line height of the UI font, as fractions of the font size.
constexpr float kAverageAdvance = 0.55f;
constexpr float kLineHeight = 1.15f;

constexpr std::array<std::string_view, 6> kTagNames = {"b", "i", "color", "size", "material", "quad"};

// Length of the tag starting at s[0] == '<', or 0 when it is not a tag we know.
size_t TagLength(std::string_view s) {
  const size_t close = s.find('>');
  if (close == std::string_view::npos) return 0;
  std::string_view body = s.substr(1, close - 1);
  if (!body.empty() && body.front() == '/') body.remove_prefix(1);
  const std::string_view name = body.substr(0, body.find('='));
  const bool known = std::find(kTagNames.begin(), kTagNames.end(), name) != kTagNames.end();
  return known ? close + 1 : 0;
}

// Code points, so accented and CJK texts measure by glyphs rather than bytes.
size_t GlyphCount(std::string_view line) {
  return static_cast<size_t>(
      std::count_if(line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
}  // namespace

std::string StripRichText(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const size_t tag = s[i] == '<' ? TagLength(s.substr(i)) : 0;
    if (tag > 0) {
      i += tag;
    } else {
      out.push_back(s[i++]);
    }
  }
  return out;
}

std::string Text::VisibleText() const { return supportRichText ? StripRichText(text) : text; }

float Text::preferredWidth() const {
  const std::string visible = VisibleText();
  size_t longest = 0;
  for (size_t start = 0; start <= visible.size();) {
    const size_t end = std::min(visible.find('\n', start), visible.size());
    longest = std::max(longest, GlyphCount(std::string_view(visible).substr(start, end - start)));
    start = end + 1;
  }
  return static_cast<float>(longest) * fontSize * kAverageAdvance;
}

float Text::preferredHeight() const {
  const std::string visible = VisibleText();
  if (visible.empty()) return 0.0f;
  const auto lines = 1 + std::count(visible.begin(), visible.end(), '\n');
  return static_cast<float>(lines) * fontSize * kLineHeight;
}

}  // namespace eng::ui
