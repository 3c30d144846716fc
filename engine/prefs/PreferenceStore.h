#pragma once
// Key-value preference store: int, float and string entries, one entry kind per key.
//
// Contract
//  - A key holds one entry kind at a time; writing another kind replaces it. Reading a key with a kind it does not
//    hold returns the default, as does reading a missing key.
//  - Outside a PreferenceTransaction every write is committed on its own before the call returns.
//  - Inside a PreferenceTransaction the writes of the outermost scope are committed together when it ends
//    (rolled back together if it ends by an exception). Reads inside the scope see the scope's own writes.
//  - Failures never throw: they are logged, and a store that could not open its file says so in RecoveryNotice().
//  - Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class PreferenceStore {
public:
  virtual ~PreferenceStore() = default;

  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  /// Every key, in ascending byte order. For inspectors and tests; not a hot path.
  virtual std::vector<std::string> Keys() const = 0;

  /// Makes committed writes durable and compacts the journal; call when the application pauses or quits.
  virtual void Checkpoint() {}

  /// Empty unless opening the store had to recover (a file moved aside, or nothing can be saved this session).
  /// The text is written for the player and stays set for the store's lifetime.
  virtual std::string RecoveryNotice() const { return {}; }

  /// True when this session keeps every entry in memory only (the file could not be used, or must not be
  /// written); the player should be told that progress is not saved.
  virtual bool SavesNothing() const { return false; }

  /// True while writes could not reach the file (a full disk) and are kept in memory; the player should be told.
  virtual bool HasUnsavedWrites() const { return false; }
  /// Tries again to write what is kept in memory; cheap to call every frame (it tries at most once a second).
  virtual void RetrySaving() {}

protected:
  friend class PreferenceTransaction;
  /// Called for the outermost scope only.
  virtual void BeginGroup() = 0;
  /// commit == false: drop every write since BeginGroup.
  virtual void EndGroup(bool commit) = 0;

private:
  int m_groupDepth = 0;
  bool m_groupFailed = false;
};

/// Groups the writes made during its lifetime into one transaction. Scopes nest; only the outermost one commits.
/// If any scope of a group ends by an exception, the whole group is rolled back.
class PreferenceTransaction {
public:
  explicit PreferenceTransaction(PreferenceStore& store);
  ~PreferenceTransaction();
  PreferenceTransaction(const PreferenceTransaction&) = delete;
  PreferenceTransaction& operator=(const PreferenceTransaction&) = delete;

private:
  PreferenceStore& m_store;
  int m_uncaught;
};

/// The store game code uses. If none was installed, a memory store is installed (and a warning logged) on first use.
PreferenceStore& Prefs();

/// Installs the process-wide store and returns the previous one (null if there was none).
/// Passing null uninstalls; the next Prefs() then falls back to a memory store.
std::unique_ptr<PreferenceStore> SetPrefs(std::unique_ptr<PreferenceStore> store);

}  // namespace eng
