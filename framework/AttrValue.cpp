/*
 * Moves single values and list pieces between attribute objects and the preference store. Scalars
 * go straight to the store's typed entries, with bool kept as an int. When an int or bool load
 * yields just the default, OtherKindNumber checks whether the key holds a float or numeric text
 * instead. Lists travel as one text, whose pieces AppendPiece parses and AppendText writes.
 */
#include "framework/AttrValue.h"

#include "engine/prefs/PreferenceStore.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace GGame::attr_detail {

float Load(const std::string& key, float defaultValue) { return eng::Prefs().GetFloat(key, defaultValue); }
std::string Load(const std::string& key, const std::string& defaultValue) {
  return eng::Prefs().GetString(key, defaultValue);
}

void Store(const std::string& key, int value) { eng::Prefs().SetInt(key, value); }
void Store(const std::string& key, bool value) { eng::Prefs().SetInt(key, value ? 1 : 0); }
void Store(const std::string& key, float value) { eng::Prefs().SetFloat(key, value); }
void Store(const std::string& key, const std::string& value) { eng::Prefs().SetString(key, value); }

void StoreText(const std::string& key, const std::string& text) { eng::Prefs().SetString(key, text); }
std::string LoadText(const std::string& key, const std::string& defaultValue) {
  return eng::Prefs().GetString(key, defaultValue);
}

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  // Blank text ends here, since substr throws when it starts at npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Decimal 32-bit integer with an optional sign; anything else (fractions, hex, overflow) is not a number.
bool ParseInt(std::string_view text, int& out) {
  // from_chars takes a leading '-' but no '+', so the plus is dropped first; the second test keeps
  // "+-5" from reading as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // Parsing must use up the whole text, so "12abc" and "1.5" fail although their first digits
  // parse.
  return ec == std::errc() && ptr == end && !text.empty();
}

// A number kept under an int key in a float or text entry (a hand edit, another program). Reading the int entry
// would give the default and writing it back would lose the number, so what the entry says is taken instead.
std::optional<double> OtherKindNumber(const std::string& key) {
  const eng::PreferenceStore& store = eng::Prefs();
  // Two reads with different defaults reveal an int entry: a stored 0 fails to echo the 1, a
  // stored 1 fails to echo the 0, and without an int entry both defaults come back.
  const bool intEntry = store.GetInt(key, 0) != 0 || store.GetInt(key, 1) != 1;
  if (intEntry || !store.HasKey(key)) return std::nullopt;
  // NaN as the default marks a missing float entry, and the text is tried next; an infinite float
  // counts as no number.
  const float number = store.GetFloat(key, std::numeric_limits<float>::quiet_NaN());
  if (!std::isnan(number)) return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
  int parsed = 0;
  if (ParseInt(Trim(store.GetString(key)), parsed)) return parsed;
  return std::nullopt;
}

}  // namespace

int Load(const std::string& key, int defaultValue) {
  const int value = eng::Prefs().GetInt(key, defaultValue);
  // A result equal to the default is ambiguous: it may be stored or merely the fallback.
  if (value != defaultValue) return value;
  const std::optional<double> other = OtherKindNumber(key);
  // A stored 3.0 loads as 3, while 2.5 or 3e9 keeps the default.
  if (!other || *other != std::trunc(*other) || std::fabs(*other) > std::numeric_limits<int>::max()) return value;
  spdlog::warn("profile: {} was stored as another kind of entry; read as {}", key, static_cast<int>(*other));
  return static_cast<int>(*other);
}
bool Load(const std::string& key, bool defaultValue) {
  const int value = eng::Prefs().GetInt(key, defaultValue ? 1 : 0);
  if (value != (defaultValue ? 1 : 0)) return value != 0;
  // Fractions count here, unlike in the int load: 0.5 reads as true.
  const std::optional<double> other = OtherKindNumber(key);
  if (!other) return value != 0;
  spdlog::warn("profile: {} was stored as another kind of entry; read as {}", key, *other != 0);
  return *other != 0;
}
void AppendPiece(std::vector<int>& list, std::string_view piece) {
  const std::string_view number = Trim(piece);
  if (number.empty()) return;
  int value = 0;
  // A failed parse may have left leading digits in value, so it is reset: "1|2x|3" gives 1, 0, 3.
  if (!ParseInt(number, value)) value = 0;
  list.push_back(value);
}

void AppendPiece(std::vector<std::string>& list, std::string_view piece) {
  // Trimming only tests for blankness; the item keeps its surrounding spaces.
  if (Trim(piece).empty()) return;
  list.emplace_back(piece);
}

void AppendText(std::string& text, int item) { text += std::to_string(item); }
void AppendText(std::string& text, const std::string& item) { text += item; }

}  // namespace GGame::attr_detail
