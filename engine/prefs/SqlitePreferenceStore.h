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

#include "engine/prefs/PreferenceStore.h"

#include <filesystem>
#include <memory>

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

    void Open();
    Verdict OpenFile(std::string& reason);
    Verdict Classify(std::string& reason);
    bool CreateSchema();
    bool MoveAside(const std::string& reason);
    void OpenInMemory(const std::string& reason);
    void CloseDb();
    void PrepareStatements();
    Statement Prepare(const char* sql);
    bool Exec(const char* sql);

    sqlite3_stmt* SelectValue(std::string_view key, EntryKind kind) const;
    template <class Bind> void Upsert(std::string_view key, EntryKind kind, Bind bindValue);
    void StepWrite(sqlite3_stmt* stmt, const char* what, std::string_view key);
    void ReportFailure(const char* what, std::string_view key, int rc) const;

    void BeginGroup() override;
    void EndGroup(bool commit) override;

    std::filesystem::path m_path;
    std::filesystem::path m_movedAside;
    std::string m_notice;
    bool m_persistent = false;
    mutable bool m_failing = false;  // a failure was logged and nothing has succeeded since
    sqlite3* m_db = nullptr;

    Statement m_select, m_upsert, m_has, m_delete, m_deleteAll, m_keys, m_begin, m_commit, m_rollback;
};

}  // namespace eng
