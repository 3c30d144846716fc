/*
 * Connects the value templates to the preference store and converts list items to and from text.
 * The Load and Store overloads pick the store's entry type from the value's type, while the list
 * helpers handle one piece at a time and leave splitting and joining to the caller.
 */
#include "framework/AttrValue.h"

#include "engine/prefs/PreferenceStore.h"

#include <charconv>

namespace GGame::attr_detail {

int Load(const std::string& key, int defaultValue) { return eng::Prefs().GetInt(key, defaultValue); }
bool Load(const std::string& key, bool defaultValue) { return eng::Prefs().GetInt(key, defaultValue ? 1 : 0) != 0; }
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
  if (first == std::string_view::npos) return {};
  // The early return guarantees a non-blank character, so the second search succeeds.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Decimal 32-bit integer with an optional sign; anything else (fractions, hex, overflow) is not a number.
bool ParseInt(std::string_view text, int& out) {
  // std::from_chars accepts a minus but no plus, so the plus is dropped here; without the second
  // check "+-5" would read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // Requiring the whole text to be consumed rejects "12abc" and "1.5", whose leading digits parse
  // well.
  return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

void AppendPiece(std::vector<int>& list, std::string_view piece) {
  const std::string_view number = Trim(piece);
  if (number.empty()) return;
  int value = 0;
  // An unreadable piece keeps its place in the list: "1|x|3" loads as 1, 0, 3, whereas "1||3"
  // loads as 1, 3.
  if (!ParseInt(number, value)) value = 0;
  list.push_back(value);
}

void AppendPiece(std::vector<std::string>& list, std::string_view piece) {
  if (Trim(piece).empty()) return;
  // Trimming only tests for blankness; the item keeps its surrounding spaces.
  list.emplace_back(piece);
}

void AppendText(std::string& text, int item) { text += std::to_string(item); }
void AppendText(std::string& text, const std::string& item) { text += item; }

}  // namespace GGame::attr_detail
