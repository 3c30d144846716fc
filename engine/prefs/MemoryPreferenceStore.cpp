/*
 * Keeps preferences in a sorted map of variants. Reads go through Find and writes through Put,
 * while a group works directly on the live map and keeps a full copy from its start for rollback.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

namespace eng {

template <class T>
const T* MemoryPreferenceStore::Find(std::string_view key) const {
  auto it = m_entries.find(key);
  // get_if gives null when the key holds another kind, so callers treat a wrong kind like a
  // missing key: after SetInt, GetFloat returns its default.
  return it == m_entries.end() ? nullptr : std::get_if<T>(&it->second);
}

void MemoryPreferenceStore::Put(std::string_view key, Entry entry) {
  auto it = m_entries.find(key);
  // The map compares string_view directly, so an owned key string is built just for a new key;
  // overwriting replaces the old kind too.
  if (it == m_entries.end()) m_entries.emplace(std::string(key), std::move(entry));
  else it->second = std::move(entry);
}

int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  const int* v = Find<int>(key);
  return v ? *v : defaultValue;
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* v = Find<float>(key);
  return v ? *v : defaultValue;
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) { Put(key, value); }
void MemoryPreferenceStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool MemoryPreferenceStore::HasKey(std::string_view key) const { return m_entries.find(key) != m_entries.end(); }

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
  auto it = m_entries.find(key);
  if (it != m_entries.end()) m_entries.erase(it);
}

void MemoryPreferenceStore::DeleteAll() { m_entries.clear(); }

std::vector<std::string> MemoryPreferenceStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(m_entries.size());
  for (const auto& [key, entry] : m_entries) keys.push_back(key);
  return keys;
}

// The copy costs time and memory in proportion to the whole store, however few writes follow.
void MemoryPreferenceStore::BeginGroup() { m_groupSnapshot = m_entries; }

void MemoryPreferenceStore::EndGroup(bool commit) {
  // Without a snapshot a rollback changes nothing; the reset below frees the copy on commit as
  // well.
  if (!commit && m_groupSnapshot) m_entries = std::move(*m_groupSnapshot);
  m_groupSnapshot.reset();
}

}  // namespace eng
