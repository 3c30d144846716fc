/*
 * Keeps the entries in a memory store and hands the browser a complete JSON record of them at each
 * commit. Reads go straight to the memory store; setters change it and then call Changed, which
 * commits unless a group is open. The text of the last commit doubles as the undo copy: a group
 * that is rolled back is decoded from it again. Encode and Decode must therefore stay exact
 * counterparts.
 */
#include "engine/prefs/WebPreferenceStore.h"

#include <emscripten.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace eng {
namespace {

constexpr const char* kFormat = "crowd-isles-prefs";
constexpr int kVersion = 1;

// The browser side: web/shell/store.js (Module.crowdStore).
// The EM_JS bodies are JavaScript, which the C++ formatter would break (=== becomes == =).
// clang-format off
EM_JS(int, crowd_store_available, (), { return Module.crowdStore.db !== null ? 1 : 0; });
// Returns null when there is no record. Otherwise the text is copied into a buffer from _malloc,
// with one byte more for the terminator, and the caller must free it.
EM_JS(char*, crowd_store_loaded, (), {
  const text = Module.crowdStore.latest;
  if (text === null) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const buffer = _malloc(size);
  stringToUTF8(text, buffer, size);
  return buffer;
});
EM_JS(void, crowd_store_write, (const char* text, double seq), { Module.crowdStore.write(UTF8ToString(text), seq); });
EM_JS(void, crowd_store_set_aside, (const char* name), { Module.crowdStore.setAside(UTF8ToString(name)); });
EM_JS(int, crowd_store_refused, (), { return Module.crowdStore.refused > 0 ? 1 : 0; });
EM_JS(void, crowd_store_retry, (), { Module.crowdStore.retry(); });
// clang-format on

// FNV-1a over the entries' text: a record cut short or altered no longer matches.
uint32_t Checksum(const std::string& text) {
  uint32_t hash = 2166136261u;
  // The unsigned char matters: bytes above 127 would otherwise be sign-extended and change the
  // hash. The multiplication wraps at 32 bits, as FNV-1a expects.
  for (const unsigned char c : text) hash = (hash ^ c) * 16777619u;
  return hash;
}

// Which kind a key holds, from the public reads alone: a read of another kind returns whichever default it is given.
nlohmann::json EntryOf(const PreferenceStore& store, const std::string& key) {
  // Two different defaults are needed because a stored value may equal one of them. A stored int 0
  // passes the first test as 0, but the second read returns 0 instead of 1 and shows that the key
  // is an int. A string key returns 0 and then 1, so it falls through to the float test and then
  // to "s".
  if (store.GetInt(key, 0) != 0 || store.GetInt(key, 1) != 1) return {{"i", store.GetInt(key)}};
  if (store.GetFloat(key, 0.0f) != 0.0f || store.GetFloat(key, 1.0f) != 1.0f) return {{"f", store.GetFloat(key)}};
  return {{"s", store.GetString(key)}};
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", std::gmtime(&now));
  return stamp;
}

}  // namespace

std::string WebPreferenceStore::Encode(const PreferenceStore& entries, uint64_t seq) {
  nlohmann::json body = nlohmann::json::object();
  for (const std::string& key : entries.Keys()) body[key] = EntryOf(entries, key);
  const std::string text = body.dump();
  // The entries go in as a string, not as a nested object, so the checksum covers the exact bytes
  // that Decode gets back and does not depend on how the JSON is laid out.
  return nlohmann::json{
      {"format", kFormat}, {"version", kVersion}, {"seq", seq}, {"check", Checksum(text)}, {"entries", text}}
      .dump();
}

bool WebPreferenceStore::Decode(const std::string& text, PreferenceStore& entries, uint64_t& seq, std::string& reason) {
  // With exceptions turned off, text that does not parse gives a discarded value, which is not an
  // object and is refused by the next test.
  const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
  if (!record.is_object() || record.value("format", "") != kFormat) {
    reason = "not a saved game";
    return false;
  }
  // Tested before the other fields, so a record of another version is reported as such and not as
  // damaged.
  if (record.value("version", 0) != kVersion) {
    reason = "saved by version " + record.value("version", nlohmann::json()).dump() + " of the format";
    return false;
  }
  const auto body = record.find("entries");
  const auto check = record.find("check");
  const auto number = record.find("seq");
  // The order counts: each iterator is compared with end() before it is used, and the checksum is
  // computed only once both types are known to fit.
  if (body == record.end() || !body->is_string() || check == record.end() || !check->is_number_unsigned() ||
      number == record.end() || !number->is_number_unsigned() ||
      Checksum(body->get<std::string>()) != check->get<uint32_t>()) {
    reason = "damaged";
    return false;
  }
  const nlohmann::json values = nlohmann::json::parse(body->get<std::string>(), nullptr, false);
  if (!values.is_object()) {
    reason = "damaged";
    return false;
  }
  PreferenceTransaction all(entries);
  for (const auto& [key, entry] : values.items()) {
    // EntryOf writes exactly one member per entry, its name being the kind, such as {"i": 5}.
    if (!entry.is_object() || entry.size() != 1) {
      reason = "damaged entry " + key;
      return false;
    }
    const auto only = entry.begin();
    const std::string& kind = only.key();
    const nlohmann::json& value = only.value();
    // A number out of range does not fail the record: 3000000000 is above 2147483647, so it is
    // logged and left out while the loop goes on. Unsigned values are compared as uint64_t because
    // the largest ones would turn negative as int64_t.
    if (kind == "i" && value.is_number_integer()) {
      // As the desktop store reads it: a number past an int reads as missing, never wrapped.
      if (value.is_number_unsigned() ? value.get<uint64_t>() > INT_MAX
                                     : value.get<int64_t>() < INT_MIN || value.get<int64_t>() > INT_MAX)
        spdlog::warn("prefs: stored {} = {} is out of range; it reads as missing", key, value.dump());
      else entries.SetInt(key, value.get<int>());
    }
    else if (kind == "f" && value.is_number()) entries.SetFloat(key, value.get<float>());
    else if (kind == "s" && value.is_string()) entries.SetString(key, value.get<std::string>());
    else {
      reason = "damaged entry " + key;
      return false;
    }
  }
  // Set only on success, so a refused record leaves the caller's number as it was.
  seq = number->get<uint64_t>();
  return true;
}

WebPreferenceStore::WebPreferenceStore() : m_persistent(crowd_store_available() != 0) {
  if (!m_persistent) {
    m_notice = "Progress cannot be saved this session: this browser keeps no site storage.";
    // Rolling back a group needs a record to decode even when nothing is stored, so an empty one
    // is made here.
    m_committed = Encode(m_live, 0);
    return;
  }
  if (char* loaded = crowd_store_loaded()) {
    const std::string text = loaded;
    std::free(loaded);
    std::string reason;
    if (Decode(text, m_live, m_seq, reason)) {
      // The text is kept as it was read; opening an intact record makes no new commit.
      m_committed = text;
      spdlog::info("prefs: browser store opened at commit {} ({} keys)", m_seq, m_live.Keys().size());
      return;
    }
    const std::string aside = "state.damaged-" + UtcStamp();
    // Must come before the Commit at the end, whose record takes the place of the current one.
    crowd_store_set_aside(aside.c_str());
    m_notice = "Your saved progress could not be read (" + reason + "). It was kept as " + aside +
               " in this site's storage, and a new game starts.";
    m_live.DeleteAll();
    m_seq = 0;
  }
  // Reached with no record or after a damaged one: the fresh store is written at once as commit 1.
  Commit();
}

int WebPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  return m_live.GetInt(key, defaultValue);
}
float WebPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  return m_live.GetFloat(key, defaultValue);
}
std::string WebPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return m_live.GetString(key, defaultValue);
}
bool WebPreferenceStore::HasKey(std::string_view key) const { return m_live.HasKey(key); }
std::vector<std::string> WebPreferenceStore::Keys() const { return m_live.Keys(); }

void WebPreferenceStore::SetInt(std::string_view key, int value) {
  m_live.SetInt(key, value);
  Changed();
}
void WebPreferenceStore::SetFloat(std::string_view key, float value) {
  m_live.SetFloat(key, value);
  Changed();
}
void WebPreferenceStore::SetString(std::string_view key, std::string_view value) {
  m_live.SetString(key, value);
  Changed();
}
void WebPreferenceStore::DeleteKey(std::string_view key) {
  m_live.DeleteKey(key);
  Changed();
}
void WebPreferenceStore::DeleteAll() {
  m_live.DeleteAll();
  Changed();
}

// Commit encodes whatever the memory store holds, so the whole group goes out as one record. A
// rollback empties the store first because Decode only adds entries and would leave keys the group
// had created. It fills m_live directly, not through the setters here, so no commit is triggered,
// and the number it reads is dropped so that m_seq never goes back.
void WebPreferenceStore::EndGroup(bool commit) {
  m_inGroup = false;
  if (commit) {
    Commit();
    return;
  }
  m_live.DeleteAll();
  std::string reason;
  uint64_t seq = 0;
  Decode(m_committed, m_live, seq, reason);  // our own last record: always whole
}

bool WebPreferenceStore::HasUnsavedWrites() const { return m_persistent && crowd_store_refused() != 0; }

void WebPreferenceStore::RetrySaving() {
  if (m_persistent) crowd_store_retry();
}

void WebPreferenceStore::Changed() {
  if (!m_inGroup) Commit();
}

// Each call encodes all entries, so a write outside a group costs as much as a full save; related
// writes belong in one transaction. The record is renewed even without browser storage, since
// rollbacks depend on it.
void WebPreferenceStore::Commit() {
  m_committed = Encode(m_live, ++m_seq);
  // JavaScript numbers are doubles, which hold whole numbers exactly up to 2^53.
  if (m_persistent) crowd_store_write(m_committed.c_str(), static_cast<double>(m_seq));
}

}  // namespace eng
