#pragma once
// Preference store in one SQLite file.
//
// The file runs in WAL mode with synchronous=NORMAL: a write is committed when its call returns, so a killed
// process loses nothing; a power cut may lose the last moments but never corrupts the file. Checkpoint() makes
// everything durable and is meant for pause and quit.
//
// Opening never fails and never throws:
//  - our store (application id and table present) is used as it is; entries this version does not know, such as
//    keys or kinds written by a newer version, are kept untouched;
//  - an empty or missing file becomes a fresh store;
//  - anything else (garbage bytes, a truncated or damaged file, another program's database) is renamed to
//    "<name>.corrupt-<UTC yyyymmddThhmmssZ>" with its -wal/-shm companions, reported, and a fresh store starts;
//  - a file that cannot be used for other reasons (permissions, locked, I/O errors) is left alone and the store
//    keeps its entries in memory for this session.
// The last two cases set RecoveryNotice().
//
// Writes that fail (a full disk) lose nothing: from the first failure on, every write is kept in memory, where
// reads see it, and all of them are written together in one transaction when RetrySaving() (at most once a second),
// a later write or Checkpoint() finds room again. A streak of failures is logged once, when it starts, and once
// when it ends. For tests, while the file named by $CROWD_ISLES_FULL_DISK exists every write fails as on a full disk.
//
// Reads come from memory: each key's row is read from the file once and then kept, updated by every write of this
// connection and dropped when a transaction rolls back, so settings read every frame touch neither SQLite nor the
// file's locks. The game holds the store's lock for the session, so no other writer changes the file underneath.

#include "engine/prefs/PreferenceStore.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/prefs/UnsavedWrites.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqlitePreferenceStore final : public PreferenceStore {
public:
  /// "ours": stored in the file header so another program's database is never mistaken for a store.
  static constexpr int kApplicationId = 0x43524953;  // "CRIS"
  /// Bumped when the table changes; files from a newer version are used as long as the table still fits.
  static constexpr int kSchemaVersion = 1;

  /// Opens or creates the store at path; its folder is created if missing.
  explicit SqlitePreferenceStore(std::filesystem::path path);
  /// A session that must not write the file at path (`why`: its lock could not be taken, so another copy of the
  /// game may be using it): the file's entries, when it can be read, are copied into memory and play goes on from
  /// them; nothing reaches the file. RecoveryNotice() says so.
  static std::unique_ptr<SqlitePreferenceStore> ReadOnlySession(std::filesystem::path path, const std::string& why);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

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
  void Checkpoint() override;
  std::string RecoveryNotice() const override { return m_notice; }
  bool HasUnsavedWrites() const override { return m_staging; }
  bool SavesNothing() const override { return !m_persistent; }
  void RetrySaving() override;

  /// False when the file could not be used and entries live in memory for this session only.
  bool IsPersistent() const { return m_persistent; }
  const std::filesystem::path& Path() const { return m_path; }
  /// Where an unreadable file was moved; empty if none was.
  const std::filesystem::path& MovedAsidePath() const { return m_movedAside; }

private:
  enum class EntryKind : int { Int = 1, Float = 2, String = 3 };
  enum class Verdict { Ours, NotOurs, Unusable };
  struct Finalizer {
    void operator()(sqlite3_stmt* stmt) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

  struct InMemory {};
  SqlitePreferenceStore(std::filesystem::path path, InMemory);
  void Open();
  /// Copies the entries of our store at m_path, opened read-only, into the memory database; false when the file
  /// is missing, unreadable or not ours.
  bool CopySavedEntries();
  Verdict OpenFile(std::string& reason);
  Verdict Classify(std::string& reason);
  bool CreateSchema();
  bool MoveAside(const std::string& reason);
  void OpenInMemory(const std::string& reason);
  void CloseDb();
  void PrepareStatements();
  Statement Prepare(const char* sql);
  bool Exec(const char* sql);

  using Value = UnsavedWrites::Value;
  /// A key's row as the file holds it: its kind number and the value in each form SQLite converts it to.
  struct Row {
    int kind = 0;
    int type = 0;  // the value's SQLite storage class
    long long integer = 0;
    double real = 0;
    std::string text;
  };
  /// The key's row as this connection sees it (null: no row), read from the file on the first lookup only.
  const Row* FileRow(std::string_view key) const;
  /// Keeps what a write this connection made leaves in the file; `value` null: the key is gone.
  void Remember(std::string_view key, const Value* value);
  /// Forgets every remembered row, for when the file's state is not known here (a rollback, a failed write).
  void Forget() const { m_rows.clear(); }
  /// The value a key reads while writes wait in memory; `known` false when the file decides.
  UnsavedWrites::Lookup Waiting(std::string_view key) const;
  /// Runs one write statement; the test switch makes it fail as on a full disk.
  int StepWrite(sqlite3_stmt* stmt);
  bool WriteValue(std::string_view key, const Value& value);
  bool WriteDeletion(std::string_view key);
  /// A write of the session: into the file, or into memory while writes wait. `value` null: delete the key.
  void Write(std::string_view key, const Value* value);
  /// The first failure of a streak: logged once; from now on writes wait in memory.
  void StartWaiting(const char* what, std::string_view key, int rc);
  /// Writes everything that waits in one transaction; true when nothing waits any more.
  bool SaveWaiting();
  bool FullDiskSwitch() const;
  void ReportFailure(const char* what, std::string_view key, int rc) const;

  void BeginGroup() override;
  void EndGroup(bool commit) override;

  std::filesystem::path m_path;
  std::filesystem::path m_movedAside;
  std::string m_notice;
  bool m_persistent = false;
  mutable bool m_failing = false;  // a failure was logged and nothing has succeeded since
  bool m_staging = false;          // writes wait in memory until the file takes them again
  bool m_inGroup = false;
  UnsavedWrites m_unsaved;  // waiting writes of finished groups and single calls
  UnsavedWrites m_group;    // the current group's writes, kept until it commits
  std::chrono::steady_clock::time_point m_lastRetry{};
  std::filesystem::path m_fullDiskSwitch;
  sqlite3* m_db = nullptr;

  // Looked up by a view without making a string (the game reads settings every frame).
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  // nullopt: no row in the file
  mutable std::unordered_map<std::string, std::optional<Row>, KeyHash, std::equal_to<>> m_rows;

  Statement m_select, m_upsert, m_delete, m_deleteAll, m_keys, m_begin, m_commit, m_rollback;
};

}  // namespace eng
