/*
 * Queues writes by keeping just the newest outcome per key, plus a flag for a pending wipe that
 * comes before all held entries.
 */
#include "engine/prefs/UnsavedWrites.h"

namespace eng {

void UnsavedWrites::Put(std::string_view key, Value value) {
  m_entries.insert_or_assign(std::string(key), std::move(value));
}

void UnsavedWrites::Delete(std::string_view key) { m_entries.insert_or_assign(std::string(key), std::nullopt); }

void UnsavedWrites::DeleteAll() {
  m_entries.clear();
  m_clearsAll = true;
}

void UnsavedWrites::Absorb(UnsavedWrites& later) {
  // The wipe goes first and drops the older entries here; the later ones then land on top.
  if (later.m_clearsAll) DeleteAll();
  for (auto& [key, value] : later.m_entries) m_entries.insert_or_assign(key, std::move(value));
  later.Clear();
}

void UnsavedWrites::Clear() {
  m_entries.clear();
  m_clearsAll = false;
}

UnsavedWrites::Lookup UnsavedWrites::Find(std::string_view key) const {
  const auto found = m_entries.find(key);
  if (found != m_entries.end()) return {true, found->second ? &*found->second : nullptr};
  // Without an entry, a pending wipe still reads as known and deleted.
  return {m_clearsAll, nullptr};
}

}  // namespace eng
