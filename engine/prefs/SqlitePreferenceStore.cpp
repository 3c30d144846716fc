#include "engine/prefs/SqlitePreferenceStore.h"

#include "engine/prefs/CommitCrashPoint.h"

#include <climits>
#include <ctime>
#include <set>
#include <system_error>

#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace eng {
namespace fs = std::filesystem;

namespace {

// Resets a statement when a call is done with it, so no read transaction stays open between calls.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* stmt) : m_stmt(stmt) {}
    ~StatementUse() {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* m_stmt;
};

// A null data pointer would bind SQL NULL; an empty key or value must bind as the empty text.
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    sqlite3_bind_text(stmt, index, text.data() ? text.data() : "", static_cast<int>(text.size()), SQLITE_STATIC);
}

bool IsCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

constexpr const char* kCompanions[] = {"-wal", "-shm"};

}  // namespace

void SqlitePreferenceStore::Finalizer::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

SqlitePreferenceStore::SqlitePreferenceStore(fs::path path) : m_path(std::move(path)) { Open(); }

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (m_db && !sqlite3_get_autocommit(m_db)) Exec("COMMIT");
    CloseDb();
}

// ---------------------------------------------------------------------------------------------------------------
// Opening and recovery

void SqlitePreferenceStore::Open() {
    std::error_code ec;
    if (m_path.has_parent_path()) fs::create_directories(m_path.parent_path(), ec);

    std::string reason;
    Verdict verdict = OpenFile(reason);
    if (verdict == Verdict::NotOurs) {
        CloseDb();
        if (MoveAside(reason)) {
            verdict = OpenFile(reason);
            if (verdict == Verdict::NotOurs) verdict = Verdict::Unusable;
        } else {
            reason = "it could not be moved aside";
            verdict = Verdict::Unusable;
        }
    }
    if (verdict == Verdict::Unusable) {
        CloseDb();
        OpenInMemory(reason);
    } else {
        m_persistent = true;
        InstallCommitCrashPoint(m_db);
    }
    PrepareStatements();
}

SqlitePreferenceStore::Verdict SqlitePreferenceStore::OpenFile(std::string& reason) {
    const int rc = sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        reason = std::string("it could not be opened: ") + sqlite3_errstr(rc);
        return IsCorruption(rc) ? Verdict::NotOurs : Verdict::Unusable;
    }
    sqlite3_extended_result_codes(m_db, 1);
    if (sqlite3_db_readonly(m_db, "main") == 1) {
        reason = "the file is read-only";
        return Verdict::Unusable;
    }
    sqlite3_busy_timeout(m_db, 2000);

    const Verdict verdict = Classify(reason);
    if (verdict != Verdict::Ours) return verdict;

    // Only our own file gets its journal mode changed; a foreign one is moved aside exactly as it was.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL")) {
        reason = std::string("it could not be set up: ") + sqlite3_errmsg(m_db);
        return Verdict::Unusable;
    }
    // A write lock another program keeps would stall each of our writes for the busy timeout, for minutes at start.
    if (!Exec("BEGIN IMMEDIATE")) {
        reason = std::string("another program keeps it locked: ") + sqlite3_errmsg(m_db);
        return Verdict::Unusable;
    }
    Exec("ROLLBACK");
    return Verdict::Ours;
}

SqlitePreferenceStore::Verdict SqlitePreferenceStore::Classify(std::string& reason) {
    auto failed = [&](int rc) {
        reason = std::string("it could not be read: ") + sqlite3_errstr(rc);
        return IsCorruption(rc) ? Verdict::NotOurs : Verdict::Unusable;
    };

    // Garbage and truncated files show up here, before anything else reads the file.
    {
        Statement check = Prepare("PRAGMA quick_check(1)");
        if (!check) return failed(sqlite3_extended_errcode(m_db));
        const int rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) return failed(rc);
        const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (!first || std::string_view(first) != "ok") {
            reason = std::string("it is damaged (") + (first ? first : "no result") + ")";
            return Verdict::NotOurs;
        }
    }

    auto readInt = [&](const char* sql, int& out) {
        Statement stmt = Prepare(sql);
        if (!stmt) return sqlite3_extended_errcode(m_db);
        const int rc = sqlite3_step(stmt.get());
        if (rc != SQLITE_ROW) return rc;
        out = sqlite3_column_int(stmt.get(), 0);
        return SQLITE_OK;
    };
    int applicationId = 0, version = 0, schemaObjects = 0;
    for (auto [sql, out] : {std::pair{"PRAGMA application_id", &applicationId},
                            std::pair{"PRAGMA user_version", &version},
                            std::pair{"SELECT count(*) FROM sqlite_master", &schemaObjects}}) {
        if (const int rc = readInt(sql, *out); rc != SQLITE_OK) return failed(rc);
    }

    if (applicationId == 0 && version == 0 && schemaObjects == 0) {
        if (!CreateSchema()) {
            reason = std::string("a new store could not be created: ") + sqlite3_errmsg(m_db);
            return Verdict::Unusable;
        }
        return Verdict::Ours;
    }
    if (applicationId != kApplicationId) {
        reason = "it is not a Crowd Isles save";
        return Verdict::NotOurs;
    }

    std::set<std::string> columns;
    {
        Statement info = Prepare("SELECT name FROM pragma_table_info('prefs')");
        if (!info) return failed(sqlite3_extended_errcode(m_db));
        int rc;
        while ((rc = sqlite3_step(info.get())) == SQLITE_ROW)
            columns.emplace(reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0)));
        if (rc != SQLITE_DONE) return failed(rc);
    }
    for (const char* needed : {"key", "kind", "value"}) {
        if (!columns.count(needed)) {
            reason = "its table of entries is missing or damaged";
            return Verdict::NotOurs;
        }
    }
    if (version > kSchemaVersion)
        spdlog::info("prefs: {} was written by a newer version (schema {}); entries it adds are kept",
                     m_path.string(), version);
    return Verdict::Ours;
}

bool SqlitePreferenceStore::CreateSchema() {
    // One transaction, so a crash leaves either an empty file or a complete store.
    const std::string sql = "BEGIN IMMEDIATE;"
                            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)"
                            " WITHOUT ROWID;"
                            "PRAGMA application_id=" + std::to_string(kApplicationId) + ";"
                            "PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";"
                            "COMMIT;";
    if (Exec(sql.c_str())) return true;
    if (!sqlite3_get_autocommit(m_db)) Exec("ROLLBACK");
    return false;
}

bool SqlitePreferenceStore::MoveAside(const std::string& reason) {
    const std::string stamp = UtcStamp();
    auto taken = [](const fs::path& p) {
        std::error_code ec;
        return fs::exists(p, ec) || fs::exists(WithSuffix(p, "-wal"), ec);
    };
    fs::path target = WithSuffix(m_path, ".corrupt-" + stamp);
    for (int n = 2; taken(target); ++n) target = WithSuffix(m_path, ".corrupt-" + stamp + "-" + std::to_string(n));

    std::error_code ec;
    fs::rename(m_path, target, ec);
    if (ec) {
        spdlog::error("prefs: {} cannot be used ({}) and could not be moved aside: {}", m_path.string(), reason,
                      ec.message());
        return false;
    }
    // A stale journal left beside a new file would be replayed into it, so it has to go with the old file.
    for (const char* suffix : kCompanions) {
        const fs::path companion = WithSuffix(m_path, suffix);
        if (!fs::exists(companion, ec)) continue;
        fs::rename(companion, WithSuffix(target, suffix), ec);
        if (ec) {
            spdlog::error("prefs: could not move {} aside: {}", companion.string(), ec.message());
            return false;
        }
    }
    m_movedAside = target;
    spdlog::warn("prefs: {} cannot be used as a store ({}); kept it as {} and started a new store",
                 m_path.string(), reason, target.string());
    m_notice = "Your saved progress could not be read (" + reason + "). The old file was kept as " +
               target.filename().string() + " and a new save was started.";
    return true;
}

void SqlitePreferenceStore::OpenInMemory(const std::string& reason) {
    spdlog::error("prefs: {} cannot be used ({}); progress is kept in memory and will not be saved",
                  m_path.string(), reason);
    if (!m_notice.empty()) m_notice += ' ';
    m_notice += "Progress cannot be saved this session: " + m_path.filename().string() + " " + reason + ".";
    if (sqlite3_open(":memory:", &m_db) != SQLITE_OK || !CreateSchema()) {
        spdlog::error("prefs: the memory store could not be created either; entries will not be kept");
        CloseDb();
    }
}

void SqlitePreferenceStore::CloseDb() {
    for (Statement* stmt : {&m_select, &m_upsert, &m_has, &m_delete, &m_deleteAll, &m_keys, &m_begin, &m_commit,
                            &m_rollback})
        stmt->reset();
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void SqlitePreferenceStore::PrepareStatements() {
    if (!m_db) return;
    m_select = Prepare("SELECT value FROM prefs WHERE key = ?1 AND kind = ?2");
    m_upsert = Prepare("INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"
                       " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    m_has = Prepare("SELECT 1 FROM prefs WHERE key = ?1");
    m_delete = Prepare("DELETE FROM prefs WHERE key = ?1");
    m_deleteAll = Prepare("DELETE FROM prefs");
    m_keys = Prepare("SELECT key FROM prefs ORDER BY key");
    m_begin = Prepare("BEGIN IMMEDIATE");
    m_commit = Prepare("COMMIT");
    m_rollback = Prepare("ROLLBACK");
}

SqlitePreferenceStore::Statement SqlitePreferenceStore::Prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
        spdlog::debug("prefs: cannot prepare \"{}\": {}", sql, sqlite3_errmsg(m_db));
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return Statement(stmt);
}

bool SqlitePreferenceStore::Exec(const char* sql) {
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// ---------------------------------------------------------------------------------------------------------------
// Entries

void SqlitePreferenceStore::ReportFailure(const char* what, std::string_view key, int rc) const {
    // One line per streak of failures: a full disk would otherwise log on every physics step.
    if (m_failing) return;
    m_failing = true;
    spdlog::error("prefs: {} \"{}\" failed: {} ({})", what, key, m_db ? sqlite3_errmsg(m_db) : "no database",
                  sqlite3_errstr(rc));
}

sqlite3_stmt* SqlitePreferenceStore::SelectValue(std::string_view key, EntryKind kind) const {
    sqlite3_stmt* stmt = m_select.get();
    if (!stmt) return nullptr;
    BindText(stmt, 1, key);
    sqlite3_bind_int(stmt, 2, static_cast<int>(kind));
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) return stmt;
    if (rc != SQLITE_DONE) ReportFailure("reading", key, rc);
    return nullptr;
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    if (!m_select) return defaultValue;
    StatementUse use(m_select.get());
    sqlite3_stmt* row = SelectValue(key, EntryKind::Int);
    if (!row || sqlite3_column_type(row, 0) != SQLITE_INTEGER) return defaultValue;
    const sqlite3_int64 value = sqlite3_column_int64(row, 0);
    return value < INT_MIN || value > INT_MAX ? defaultValue : static_cast<int>(value);
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    if (!m_select) return defaultValue;
    StatementUse use(m_select.get());
    sqlite3_stmt* row = SelectValue(key, EntryKind::Float);
    if (!row) return defaultValue;
    const int type = sqlite3_column_type(row, 0);
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return defaultValue;
    return static_cast<float>(sqlite3_column_double(row, 0));
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    if (!m_select) return std::string(defaultValue);
    StatementUse use(m_select.get());
    sqlite3_stmt* row = SelectValue(key, EntryKind::String);
    if (!row || sqlite3_column_type(row, 0) != SQLITE_TEXT) return std::string(defaultValue);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, 0)));
}

void SqlitePreferenceStore::StepWrite(sqlite3_stmt* stmt, const char* what, std::string_view key) {
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE)
        m_failing = false;
    else
        ReportFailure(what, key, rc);
}

template <class Bind>
void SqlitePreferenceStore::Upsert(std::string_view key, EntryKind kind, Bind bindValue) {
    sqlite3_stmt* stmt = m_upsert.get();
    if (!stmt) return;
    StatementUse use(stmt);
    BindText(stmt, 1, key);
    sqlite3_bind_int(stmt, 2, static_cast<int>(kind));
    bindValue(stmt);
    StepWrite(stmt, "writing", key);
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    Upsert(key, EntryKind::Int, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    Upsert(key, EntryKind::Float, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    Upsert(key, EntryKind::String, [value](sqlite3_stmt* s) { BindText(s, 3, value); });
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    sqlite3_stmt* stmt = m_has.get();
    if (!stmt) return false;
    StatementUse use(stmt);
    BindText(stmt, 1, key);
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportFailure("looking up", key, rc);
    return rc == SQLITE_ROW;
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* stmt = m_delete.get();
    if (!stmt) return;
    StatementUse use(stmt);
    BindText(stmt, 1, key);
    StepWrite(stmt, "deleting", key);
}

void SqlitePreferenceStore::DeleteAll() {
    sqlite3_stmt* stmt = m_deleteAll.get();
    if (!stmt) return;
    StatementUse use(stmt);
    StepWrite(stmt, "deleting", "every key");
}

std::vector<std::string> SqlitePreferenceStore::Keys() const {
    std::vector<std::string> keys;
    sqlite3_stmt* stmt = m_keys.get();
    if (!stmt) return keys;
    StatementUse use(stmt);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        keys.emplace_back(text, static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    }
    if (rc != SQLITE_DONE) ReportFailure("listing", "every key", rc);
    return keys;
}

// ---------------------------------------------------------------------------------------------------------------
// Groups and durability

void SqlitePreferenceStore::BeginGroup() {
    if (!m_begin) return;
    StatementUse use(m_begin.get());
    if (const int rc = sqlite3_step(m_begin.get()); rc != SQLITE_DONE)
        ReportFailure("starting a transaction for", "a group of writes", rc);
}

void SqlitePreferenceStore::EndGroup(bool commit) {
    // BeginGroup may have failed, in which case the writes were committed one by one.
    if (!m_db || sqlite3_get_autocommit(m_db)) return;
    if (commit) {
        StatementUse use(m_commit.get());
        const int rc = sqlite3_step(m_commit.get());
        if (rc == SQLITE_DONE) return;
        ReportFailure("committing", "a group of writes", rc);
    }
    // A failed COMMIT leaves the transaction open; it must not swallow the writes that follow.
    StatementUse use(m_rollback.get());
    sqlite3_step(m_rollback.get());
}

void SqlitePreferenceStore::Checkpoint() {
    if (!m_db || !m_persistent || !sqlite3_get_autocommit(m_db)) return;
    const int rc = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY)
        spdlog::warn("prefs: checkpoint of {} failed: {}", m_path.string(), sqlite3_errmsg(m_db));
}

}  // namespace eng
