/*
 * Splits the text at its dashes and reads the pieces as floats without throwing; one bad piece
 * means no range.
 */
#include "framework/utils/FloatRange.h"

#include <charconv>

namespace GGame {

namespace {

std::optional<float> ParseFloat(std::string_view piece) {
  while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
  while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
  float value = 0;
  const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // from_chars stops at the first character it cannot use, so end must reach the end of the piece:
  // "2x" is refused.
  if (ec != std::errc() || end != piece.data() + piece.size() || piece.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<FloatRange> FloatRange::Parse(std::string_view s) {
  const auto dash = s.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  std::string_view rest = s.substr(dash + 1);
  const auto min = ParseFloat(s.substr(0, dash));
  // "1.5-3-9" gives 1.5 and 3, as the text after a second dash is dropped.
  const auto max = ParseFloat(rest.substr(0, rest.find('-')));
  if (!min || !max) return std::nullopt;
  return FloatRange{*min, *max};
}

}  // namespace GGame
