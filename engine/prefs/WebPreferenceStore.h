#pragma once
// Preference store of the web build, kept in the browser's IndexedDB (web/shell/store.js does the browser side).
//
// The entries live in memory; every commit (a write outside a PreferenceTransaction, or a whole outermost
// transaction) encodes all of them, with a commit number and a checksum, as one record that replaces the previous
// one in a single IndexedDB transaction asked for strict durability. So a reload or a killed browser finds one whole
// commit, never a mix of two. Writes are handed over in order; while one is on its way the newest waiting commit
// replaces any older waiting one, so what is on disk is at most the commit in flight behind the last one made.
//
// The record was read before the game started (the page waits for it). Opening never fails:
//  - no record: a fresh store;
//  - a record that does not decode (damaged, truncated, another format or a newer version) is kept aside under
//    "state.damaged-<UTC yyyymmddThhmmssZ>", reported in RecoveryNotice(), and a fresh store starts;
//  - no IndexedDB (storage blocked): the entries stay in memory for this session, also reported.
// A stored int past 32 bits reads as missing, as on the desktop (kept out of the entries, with a log line).
#include <cstdint>
#include <string>

#include "engine/prefs/MemoryPreferenceStore.h"

namespace eng {

class WebPreferenceStore final : public PreferenceStore {
public:
  WebPreferenceStore();

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  std::vector<std::string> Keys() const override;
  std::string RecoveryNotice() const override { return m_notice; }
  /// True while the browser refuses commits (a full quota); each record is whole, so the next one that is written
  /// saves everything.
  bool HasUnsavedWrites() const override;
  /// Hands the newest refused commit over again, at most about once a second.
  void RetrySaving() override;

  /// The record text of the entries with commit number `seq`.
  static std::string Encode(const PreferenceStore& entries, uint64_t seq);
  /// Fills `entries` (expected empty) from a record; false with `reason` set when the record is not a whole one.
  static bool Decode(const std::string& text, PreferenceStore& entries, uint64_t& seq, std::string& reason);

private:
  void BeginGroup() override { m_inGroup = true; }
  void EndGroup(bool commit) override;
  /// Commits the current entries unless a transaction is open.
  void Changed();
  void Commit();

  MemoryPreferenceStore m_live;
  std::string m_committed;  ///< the record of the last commit: what a rolled-back transaction returns to
  uint64_t m_seq = 0;
  bool m_inGroup = false;
  bool m_persistent = false;
  std::string m_notice;
};

}  // namespace eng
