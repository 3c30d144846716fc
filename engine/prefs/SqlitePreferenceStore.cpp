/*
 * Keeps int, float and string preferences in a SQLite file, and carries on in memory when that
 * file cannot be used or stops taking writes. Opening classifies the file: a foreign or damaged
 * one is renamed and replaced, and one that cannot be used gives way to a memory database. Reads
 * ask the waiting writes first, then the row cache m_rows, then the file. Writes go straight to
 * SQLite until one fails; then m_staging is set, later writes gather in m_group or m_unsaved, and
 * SaveWaiting replays them in one transaction. The cache must be forgotten whenever a transaction
 * may have been undone, and statements can only be prepared once a database is open.
 */
#include "engine/prefs/SqlitePreferenceStore.h"

#include "engine/prefs/CommitCrashPoint.h"

#include <climits>
#include <cstdlib>
#include <ctime>
#include <set>
#include <system_error>
#include <type_traits>
#include <variant>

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
    // Text is bound without a copy, so this also drops pointers into caller buffers that may be
    // gone after the call.
    sqlite3_clear_bindings(m_stmt);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

private:
  sqlite3_stmt* m_stmt;
};

// A null data pointer would bind SQL NULL; an empty key or value must bind as the empty text.
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  // SQLITE_STATIC makes SQLite keep the pointer, so the text has to outlive the step. The explicit
  // length means the view needs no terminator.
  sqlite3_bind_text(stmt, index, text.data() ? text.data() : "", static_cast<int>(text.size()), SQLITE_STATIC);
}

// Key, kind and value for the upsert statement; the variant lists the entry kinds in kind order.
void BindEntry(sqlite3_stmt* stmt, std::string_view key, const UnsavedWrites::Value& value) {
  BindText(stmt, 1, key);
  // The kind is the variant index plus one, so index 0 is stored as 1. The getters compare it with
  // EntryKind, so reordering the variant would make entries already saved unreadable.
  sqlite3_bind_int(stmt, 2, static_cast<int>(value.index()) + 1);
  std::visit(
      [stmt](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int>) sqlite3_bind_int(stmt, 3, v);
        else if constexpr (std::is_same_v<T, double>) sqlite3_bind_double(stmt, 3, v);
        else BindText(stmt, 3, v);
      },
      value);
}

// Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xff is 11, SQLITE_CORRUPT.
bool IsCorruption(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The stamp has only digits, T and Z, so it can go into a file name; with a four-digit year it
// takes 16 characters of the 32.
std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Appends to the whole name instead of replacing the extension: prefs.sqlite3 with -wal gives
// prefs.sqlite3-wal, the name SQLite itself uses.
fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += std::string(suffix);
  return result;
}

// SQLite keeps these two files, the write-ahead log and its shared-memory index, beside a database
// in WAL mode.
constexpr const char* kCompanions[] = {"-wal", "-shm"};

}  // namespace

void SqlitePreferenceStore::Finalizer::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

SqlitePreferenceStore::SqlitePreferenceStore(fs::path path) : m_path(std::move(path)) {
  // The variable names a file, and while that file exists writes fail as if the disk were full.
  // The name is read once here; the file is looked for at each write.
  if (const char* fullDisk = std::getenv("CROWD_ISLES_FULL_DISK")) m_fullDiskSwitch = fullDisk;
  Open();
}

// Opens nothing; ReadOnlySession has to create the memory database and prepare the statements
// afterwards.
SqlitePreferenceStore::SqlitePreferenceStore(fs::path path, InMemory) : m_path(std::move(path)) {}

// Works on a memory database filled from the file. The order matters: the copy needs the table
// that OpenInMemory creates. m_persistent is not set on this path, so Checkpoint leaves the
// database alone.
std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::ReadOnlySession(fs::path path, const std::string& why) {
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(std::move(path), InMemory{}));
  store->OpenInMemory(why);
  if (!store->CopySavedEntries())
    spdlog::warn("prefs: {} could not be read either; this session starts from a new game", store->m_path.string());
  store->PrepareStatements();
  return store;
}

// Reads the file through a second, read-only connection and inserts its rows into the memory
// database. False means there is no memory database, or the file could not be opened, has another
// application id or has no readable table of entries.
bool SqlitePreferenceStore::CopySavedEntries() {
  sqlite3* file = nullptr;
  const int rc = sqlite3_open_v2(m_path.c_str(), &file, SQLITE_OPEN_READONLY, nullptr);
  // Takes ownership before rc is checked, because a failed open can still hand out a handle. The
  // statements declared below are destroyed before it, so the connection closes last.
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> saved(file, &sqlite3_close_v2);
  if (!m_db || rc != SQLITE_OK) return false;
  auto prepare = [](sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    return Statement(stmt);
  };
  const Statement id = prepare(saved.get(), "PRAGMA application_id");
  if (!id || sqlite3_step(id.get()) != SQLITE_ROW || sqlite3_column_int(id.get(), 0) != kApplicationId) return false;
  const Statement read = prepare(saved.get(), "SELECT key, kind, value FROM prefs");
  const Statement copy = prepare(m_db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
  if (!read || !copy) return false;
  int copied = 0;
  while (sqlite3_step(read.get()) == SQLITE_ROW) {
    // Binding the raw SQLite values keeps each one's storage type, which the getters check, and
    // carries over kinds this code does not know.
    for (int column = 0; column < 3; ++column)
      sqlite3_bind_value(copy.get(), column + 1, sqlite3_column_value(read.get(), column));
    copied += sqlite3_step(copy.get()) == SQLITE_DONE ? 1 : 0;
    // SQLite refuses new bindings on a statement that has been stepped and not reset.
    sqlite3_reset(copy.get());
  }
  spdlog::info("prefs: {} entries of {} read for this session; none will be written back", copied, m_path.string());
  return true;
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  // Autocommit is off only while a transaction is open, so this commits a group that has not been
  // ended.
  if (m_db && !sqlite3_get_autocommit(m_db)) Exec("COMMIT");
  // Calls SaveWaiting directly, past the one-second limit of RetrySaving, since this is the last
  // chance to write. It returns true when nothing was waiting.
  if (!SaveWaiting())
    spdlog::error("prefs: {} still takes no writes; {} changes of this session are lost", m_path.string(),
                  m_unsaved.Size());
  CloseDb();
}

// ---------------------------------------------------------------------------------------------------------------
// Opening and recovery

void SqlitePreferenceStore::Open() {
  // The error is not looked at: if the folder could not be made, opening the file fails next and
  // supplies the reason.
  std::error_code ec;
  if (m_path.has_parent_path()) fs::create_directories(m_path.parent_path(), ec);

  std::string reason;
  Verdict verdict = OpenFile(reason);
  if (verdict == Verdict::NotOurs) {
    // The connection has to go before the rename, or it would still hold the old file and its
    // journal.
    CloseDb();
    if (MoveAside(reason)) {
      verdict = OpenFile(reason);
      // One replacement is tried. A second file that is not ours ends in the memory store instead
      // of another round of renaming.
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
    // The schema is created inside OpenFile, before the hooks are set, so that commit is not
    // counted: before:1 stops at the first commit made after opening.
    InstallCommitCrashPoint(m_db);
  }
  PrepareStatements();
}

// Leaves m_db open whatever the verdict, so the caller must call CloseDb unless it is Ours.
// NotOurs lets the file be moved aside; Unusable leaves it where it is.
SqlitePreferenceStore::Verdict SqlitePreferenceStore::OpenFile(std::string& reason) {
  const int rc = sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    reason = std::string("it could not be opened: ") + sqlite3_errstr(rc);
    return IsCorruption(rc) ? Verdict::NotOurs : Verdict::Unusable;
  }
  sqlite3_extended_result_codes(m_db, 1);
  // SQLite quietly falls back to a read-only connection when it may not write the file, so a
  // successful open does not prove that writes will work.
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
  // The transaction was only a probe for the write lock; nothing was written in it.
  Exec("ROLLBACK");
  return Verdict::Ours;
}

// Decides from the content whose file this is, creating the schema when it is empty. Integrity
// comes first, then the application id, then the columns, so each test can rely on the ones before
// it.
SqlitePreferenceStore::Verdict SqlitePreferenceStore::Classify(std::string& reason) {
  // Only corruption condemns the file. Any other error, such as a lock held elsewhere, may pass,
  // so the file stays in place and this session runs in memory.
  auto failed = [&](int rc) {
    reason = std::string("it could not be read: ") + sqlite3_errstr(rc);
    return IsCorruption(rc) ? Verdict::NotOurs : Verdict::Unusable;
  };

  // Garbage and truncated files show up here, before anything else reads the file.
  {
    // The argument 1 stops the check at the first problem, so one row is enough: either "ok" or a
    // description that goes into the reason.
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
  for (auto [sql, out] :
       {std::pair{"PRAGMA application_id", &applicationId}, std::pair{"PRAGMA user_version", &version},
        std::pair{"SELECT count(*) FROM sqlite_master", &schemaObjects}}) {
    if (const int rc = readInt(sql, *out); rc != SQLITE_OK) return failed(rc);
  }

  // No id, no version and no schema objects means a new or empty file. A foreign database without
  // an id but with tables has a count above 0 and is turned away below.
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
    // A table that does not exist yields no rows rather than an error, so the set stays empty and
    // the loop below rejects the file.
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
  // A higher schema number is accepted as long as the three columns exist. The number is left as
  // it is, since only CreateSchema writes it.
  if (version > kSchemaVersion)
    spdlog::info("prefs: {} was written by a newer version (schema {}); entries it adds are kept", m_path.string(),
                 version);
  return Verdict::Ours;
}

// Used for the file and for the memory database alike. The value column has no declared type, so
// SQLite stores what is bound without converting it and the type checks in the getters hold.
bool SqlitePreferenceStore::CreateSchema() {
  // One transaction, so a crash leaves either an empty file or a complete store.
  const std::string sql =
      "BEGIN IMMEDIATE;"
      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)"
      " WITHOUT ROWID;"
      "PRAGMA application_id=" +
      std::to_string(kApplicationId) +
      ";"
      "PRAGMA user_version=" +
      std::to_string(kSchemaVersion) +
      ";"
      "COMMIT;";
  if (Exec(sql.c_str())) return true;
  // Execution stops at the first error, before COMMIT, so the transaction may still be open; some
  // errors make SQLite roll it back itself, and then there is nothing to undo.
  if (!sqlite3_get_autocommit(m_db)) Exec("ROLLBACK");
  return false;
}

// Renames the file and its companions within the same folder, so no data is copied or deleted. On
// false the caller must not create a new store at the old path.
bool SqlitePreferenceStore::MoveAside(const std::string& reason) {
  const std::string stamp = UtcStamp();
  // A leftover log under the target name counts as taken too, because SQLite would pair it with
  // the file renamed there.
  auto taken = [](const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec) || fs::exists(WithSuffix(p, "-wal"), ec);
  };
  fs::path target = WithSuffix(m_path, ".corrupt-" + stamp);
  // Names taken within the same second get a counter: the plain stamp first, then the stamp with
  // -2, then -3.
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
  spdlog::warn("prefs: {} cannot be used as a store ({}); kept it as {} and started a new store", m_path.string(),
               reason, target.string());
  m_notice = "Your saved progress could not be read (" + reason + "). The old file was kept as " +
             target.filename().string() + " and a new save was started.";
  return true;
}

void SqlitePreferenceStore::OpenInMemory(const std::string& reason) {
  spdlog::error("prefs: {} cannot be used ({}); progress is kept in memory and will not be saved", m_path.string(),
                reason);
  // A notice is already there when the old file was moved aside but its replacement could not be
  // used; the player then gets both sentences.
  if (!m_notice.empty()) m_notice += ' ';
  m_notice += "Progress cannot be saved this session: " + m_path.filename().string() + " " + reason + ".";
  if (sqlite3_open(":memory:", &m_db) != SQLITE_OK || !CreateSchema()) {
    spdlog::error("prefs: the memory store could not be created either; entries will not be kept");
    // With m_db null no statements are prepared: reads return their defaults and writes are
    // dropped.
    CloseDb();
  }
}

void SqlitePreferenceStore::CloseDb() {
  // Statements are finalised first, because sqlite3_close_v2 keeps the connection, and with it the
  // file, alive until the last one is gone.
  for (Statement* stmt : {&m_select, &m_upsert, &m_delete, &m_deleteAll, &m_keys, &m_begin, &m_commit, &m_rollback})
    stmt->reset();
  if (m_db) sqlite3_close_v2(m_db);
  m_db = nullptr;
  // The cached rows belong to the database just closed and must not answer for the next one.
  Forget();
}

// Must run again after each new connection, as CloseDb releases the statements. The parameter
// numbers of the upsert have to match BindEntry.
void SqlitePreferenceStore::PrepareStatements() {
  if (!m_db) return;
  m_select = Prepare("SELECT kind, value FROM prefs WHERE key = ?1");
  m_upsert = Prepare(
      "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"
      " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
  m_delete = Prepare("DELETE FROM prefs WHERE key = ?1");
  m_deleteAll = Prepare("DELETE FROM prefs");
  m_keys = Prepare("SELECT key FROM prefs ORDER BY key");
  // IMMEDIATE takes the write lock at the start, so a conflict with another program shows up here
  // and not halfway through a group.
  m_begin = Prepare("BEGIN IMMEDIATE");
  m_commit = Prepare("COMMIT");
  m_rollback = Prepare("ROLLBACK");
}

// Returns null on failure, which callers have to test. The persistent flag tells SQLite that the
// statement will be kept and reused for long.
SqlitePreferenceStore::Statement SqlitePreferenceStore::Prepare(const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
    spdlog::debug("prefs: cannot prepare \"{}\": {}", sql, sqlite3_errmsg(m_db));
    sqlite3_finalize(stmt);
    return nullptr;
  }
  return Statement(stmt);
}

// Runs one or several statements and discards the rows they return; it stops at the first that
// fails.
bool SqlitePreferenceStore::Exec(const char* sql) {
  return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// ---------------------------------------------------------------------------------------------------------------
// Entries

void SqlitePreferenceStore::ReportFailure(const char* what, std::string_view key, int rc) const {
  // One line per streak of failures: a failing disk would otherwise log on every physics step.
  if (m_failing) return;
  m_failing = true;
  spdlog::error("prefs: {} \"{}\" failed: {} ({})", what, key, m_db ? sqlite3_errmsg(m_db) : "no database",
                sqlite3_errstr(rc));
}

// Returns null both for a key that does not exist and for a failed read. The pointer leads into
// m_rows, so it holds only until the key is written again or the cache is forgotten.
const SqlitePreferenceStore::Row* SqlitePreferenceStore::FileRow(std::string_view key) const {
  // The cache has three states: no element means not asked yet, an empty optional means known not
  // to exist, and a filled one is the row.
  if (const auto known = m_rows.find(key); known != m_rows.end()) return known->second ? &*known->second : nullptr;
  sqlite3_stmt* stmt = m_select.get();
  if (!stmt) return nullptr;
  StatementUse use(stmt);
  BindText(stmt, 1, key);
  const int rc = sqlite3_step(stmt);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    ReportFailure("reading", key, rc);  // not kept: the next read asks the file again
    return nullptr;
  }
  // Creates the element empty, so a key that is not in the file is remembered as such and costs no
  // further query.
  std::optional<Row>& kept = m_rows[std::string(key)];
  if (rc == SQLITE_DONE) return nullptr;
  Row& row = kept.emplace();
  row.kind = sqlite3_column_int(stmt, 0);
  // Taken before the reads below, which may convert the value; after a conversion SQLite leaves
  // the reported type undefined.
  row.type = sqlite3_column_type(stmt, 1);
  row.integer = sqlite3_column_int64(stmt, 1);
  row.real = sqlite3_column_double(stmt, 1);
  if (row.type == SQLITE_TEXT)
    row.text.assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                    static_cast<size_t>(sqlite3_column_bytes(stmt, 1)));
  return &row;
}

// Brings the cache in line with a write that succeeded, filling the row as FileRow would have read
// it; a null value records the key as deleted.
void SqlitePreferenceStore::Remember(std::string_view key, const Value* value) {
  std::optional<Row>& kept = m_rows[std::string(key)];
  if (!value) {
    kept.reset();
    return;
  }
  Row& row = kept.emplace();
  row.kind = static_cast<int>(value->index()) + 1;
  std::visit(
      [&row](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int>) {
          row.type = SQLITE_INTEGER;
          row.integer = v;
          row.real = v;
        } else if constexpr (std::is_same_v<T, double>) {
          row.type = SQLITE_FLOAT;
          row.real = v;
        } else {
          row.type = SQLITE_TEXT;
          row.text = v;
        }
      },
      *value);
}

// A known result with a null value is a waiting deletion. The group counts only while staging:
// before that its writes are in the open transaction, where the cache and the file already show
// them. It is asked first because its writes are newer than m_unsaved.
UnsavedWrites::Lookup SqlitePreferenceStore::Waiting(std::string_view key) const {
  if (const UnsavedWrites::Lookup inGroup = m_group.Find(key); inGroup.known && m_staging) return inGroup;
  return m_unsaved.Find(key);
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  // A waiting entry settles the answer even if it is a deletion or another kind; falling through
  // to the file would bring back a value already replaced.
  if (const auto waiting = Waiting(key); waiting.known) {
    const int* value = waiting.value ? std::get_if<int>(waiting.value) : nullptr;
    return value ? *value : defaultValue;
  }
  const Row* row = FileRow(key);
  if (!row || row->kind != static_cast<int>(EntryKind::Int) || row->type != SQLITE_INTEGER) return defaultValue;
  // SQLite integers have 64 bits: a stored 3000000000 is above INT_MAX, 2147483647, and gives the
  // default instead of a truncated number.
  return row->integer < INT_MIN || row->integer > INT_MAX ? defaultValue : static_cast<int>(row->integer);
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  if (const auto waiting = Waiting(key); waiting.known) {
    const double* value = waiting.value ? std::get_if<double>(waiting.value) : nullptr;
    return value ? static_cast<float>(*value) : defaultValue;
  }
  const Row* row = FileRow(key);
  if (!row || row->kind != static_cast<int>(EntryKind::Float)) return defaultValue;
  // Whole numbers pass as well: an entry of the float kind whose value is stored as the integer 2
  // reads as 2.0.
  if (row->type != SQLITE_FLOAT && row->type != SQLITE_INTEGER) return defaultValue;
  return static_cast<float>(row->real);
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  if (const auto waiting = Waiting(key); waiting.known) {
    const std::string* value = waiting.value ? std::get_if<std::string>(waiting.value) : nullptr;
    return value ? *value : std::string(defaultValue);
  }
  const Row* row = FileRow(key);
  if (!row || row->kind != static_cast<int>(EntryKind::String) || row->type != SQLITE_TEXT)
    return std::string(defaultValue);
  return row->text;
}

// An error while looking for the file counts as not found, so it cannot block writes by itself.
bool SqlitePreferenceStore::FullDiskSwitch() const {
  std::error_code ec;
  return !m_fullDiskSwitch.empty() && fs::exists(m_fullDiskSwitch, ec);
}

// The simulated failure does not run the statement, so unlike some real failures it leaves an open
// transaction open, and the callers have to roll it back.
int SqlitePreferenceStore::StepWrite(sqlite3_stmt* stmt) {
  if (FullDiskSwitch()) return SQLITE_FULL;
  return sqlite3_step(stmt);
}

bool SqlitePreferenceStore::WriteValue(std::string_view key, const Value& value) {
  sqlite3_stmt* stmt = m_upsert.get();
  // No statement counts as written, so a store without a database does not start waiting for a
  // disk that cannot help it.
  if (!stmt) return true;
  StatementUse use(stmt);
  BindEntry(stmt, key, value);
  const int rc = StepWrite(stmt);
  if (rc != SQLITE_DONE) StartWaiting("writing", key, rc);
  else Remember(key, &value);
  return rc == SQLITE_DONE;
}

bool SqlitePreferenceStore::WriteDeletion(std::string_view key) {
  sqlite3_stmt* stmt = m_delete.get();
  if (!stmt) return true;
  StatementUse use(stmt);
  BindText(stmt, 1, key);
  const int rc = StepWrite(stmt);
  if (rc != SQLITE_DONE) StartWaiting("deleting", key, rc);
  else Remember(key, nullptr);
  return rc == SQLITE_DONE;
}

// The one path for single-key changes; a null value means deletion. In a group the change is
// recorded in m_group even when SQLite accepts it, as COMMIT can still fail.
void SqlitePreferenceStore::Write(std::string_view key, const Value* value) {
  auto keep = [&](UnsavedWrites& into) { value ? into.Put(key, *value) : into.Delete(key); };
  if (m_inGroup) keep(m_group);  // kept until the group commits: a failed commit loses the whole group
  if (m_staging) {
    if (!m_inGroup) {
      keep(m_unsaved);
      // Each write outside a group is also a chance to save what waits; the one-second limit keeps
      // this cheap.
      RetrySaving();
    }
    return;
  }
  const bool written = value ? WriteValue(key, *value) : WriteDeletion(key);
  // The first failure has just switched to staging, but this value is not recorded anywhere yet.
  // In a group, m_group already has it.
  if (!written && !m_inGroup) keep(m_unsaved);
}

// Switches from direct writes to waiting in memory and undoes any open group transaction. It does
// not store the failed change; that is the caller's job.
void SqlitePreferenceStore::StartWaiting(const char* what, std::string_view key, int rc) {
  if (m_staging) return;
  spdlog::error("prefs: {} \"{}\" failed: {}; progress is kept in memory and saved once {} takes writes again", what,
                key, sqlite3_errstr(rc), m_path.string());
  m_failing = true;
  m_staging = true;
  // Counts the failed write as an attempt, so the first retry comes a second later at the
  // earliest.
  m_lastRetry = std::chrono::steady_clock::now();
  Forget();  // SQLite may have rolled the statement's transaction back
  // A failed statement may have ended the group's transaction already; what it held waits in m_group.
  if (m_inGroup && !sqlite3_get_autocommit(m_db)) {
    StatementUse use(m_rollback.get());
    sqlite3_step(m_rollback.get());
  }
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
  const Value v = value;
  Write(key, &v);
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
  // Widening a float to double is exact, so GetFloat narrows it back to the same value.
  const Value v = static_cast<double>(value);
  Write(key, &v);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
  const Value v = std::string(value);
  // Owns a copy of the text, which the statement's uncopied binding points to until the step is
  // done.
  Write(key, &v);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
  if (const auto waiting = Waiting(key); waiting.known) return waiting.value != nullptr;
  return FileRow(key) != nullptr;
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) { Write(key, nullptr); }

void SqlitePreferenceStore::DeleteAll() {
  if (m_inGroup) m_group.DeleteAll();
  if (!m_staging) {
    sqlite3_stmt* stmt = m_deleteAll.get();
    if (!stmt) return;
    StatementUse use(stmt);
    const int rc = StepWrite(stmt);
    // Done whether or not the deletion worked: the cached rows are either gone from the file or in
    // doubt.
    Forget();
    if (rc == SQLITE_DONE) return;
    StartWaiting("deleting", "every key", rc);
  }
  if (!m_inGroup) m_unsaved.DeleteAll();
}

std::vector<std::string> SqlitePreferenceStore::Keys() const {
  std::set<std::string> keys;
  sqlite3_stmt* stmt = m_keys.get();
  // A waiting delete-all hides every row in the file, so the file is not listed at all.
  const bool fileCounts = !m_unsaved.ClearsAll() && !(m_staging && m_group.ClearsAll());
  if (stmt && fileCounts) {
    StatementUse use(stmt);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      keys.emplace(text, static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    }
    if (rc != SQLITE_DONE) ReportFailure("listing", "every key", rc);
  }
  for (const UnsavedWrites* waiting : {&m_unsaved, m_staging ? &m_group : nullptr}) {
    if (!waiting) continue;
    for (const auto& [key, value] : waiting->Entries()) {
      // An entry without a value is a deletion not yet written, so it must remove a key the file
      // still lists.
      if (value) keys.insert(key);
      else keys.erase(key);
    }
  }
  return {keys.begin(), keys.end()};
}

// ---------------------------------------------------------------------------------------------------------------
// Groups and durability

void SqlitePreferenceStore::BeginGroup() {
  m_inGroup = true;
  m_group.Clear();
  // While staging no transaction is opened; the writes of the group collect in m_group until
  // EndGroup.
  if (!m_begin || m_staging) return;
  StatementUse use(m_begin.get());
  if (const int rc = sqlite3_step(m_begin.get()); rc != SQLITE_DONE)
    ReportFailure("starting a transaction for", "a group of writes", rc);
}

void SqlitePreferenceStore::EndGroup(bool commit) {
  // Cleared first, because RetrySaving and SaveWaiting refuse to run inside a group.
  m_inGroup = false;
  // BeginGroup may have failed, in which case the writes were committed one by one.
  if (m_db && !sqlite3_get_autocommit(m_db)) {
    if (commit) {
      StatementUse use(m_commit.get());
      const int rc = StepWrite(m_commit.get());
      if (rc == SQLITE_DONE) {
        m_group.Clear();
        return;
      }
      m_inGroup = true;  // so the open transaction is rolled back below
      StartWaiting("committing", "a group of writes", rc);
      m_inGroup = false;
    }
    // A failed COMMIT leaves the transaction open; it must not swallow the writes that follow.
    if (!sqlite3_get_autocommit(m_db)) {
      StatementUse use(m_rollback.get());
      sqlite3_step(m_rollback.get());
      // Writes in the group put their values into the cache as they were made; after the rollback
      // the file no longer holds them.
      Forget();
    }
  }
  if (commit && m_staging) {
    // The group joins m_unsaved only once it is committed, so a group that is rolled back leaves
    // nothing behind to be saved later.
    m_unsaved.Absorb(m_group);
    RetrySaving();
  }
  m_group.Clear();
}

void SqlitePreferenceStore::RetrySaving() {
  if (!m_staging || m_inGroup) return;
  const auto now = std::chrono::steady_clock::now();
  // A call 0.4 s after the last attempt does nothing, one after a full second tries again.
  if (now - m_lastRetry < std::chrono::seconds(1)) return;
  m_lastRetry = now;
  SaveWaiting();
}

// Writes everything waiting in one transaction and returns true once nothing is left. m_unsaved is
// cleared only after the commit, so a failed attempt loses nothing and can be repeated.
bool SqlitePreferenceStore::SaveWaiting() {
  if (!m_staging || m_inGroup) return !m_staging;
  // Nothing may be waiting when the write that failed was in a group that was then rolled back;
  // the store just returns to direct writes.
  if (m_unsaved.Empty()) {
    m_staging = m_failing = false;
    return true;
  }
  if (!m_db || !sqlite3_get_autocommit(m_db) || !Exec("BEGIN IMMEDIATE")) return false;
  Forget();  // read again from the file, whether this transaction lands or rolls back
  bool written = true;
  auto run = [&](sqlite3_stmt* stmt) {
    // After the first failure the remaining statements are skipped, since the whole transaction is
    // going to be rolled back.
    if (!written || !stmt) return;
    written = StepWrite(stmt) == SQLITE_DONE;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  };
  // The delete-all goes first, as the entries hold what was set after it and would otherwise be
  // wiped.
  if (m_unsaved.ClearsAll()) run(m_deleteAll.get());
  for (const auto& [key, value] : m_unsaved.Entries()) {
    if (value) {
      sqlite3_stmt* stmt = m_upsert.get();
      BindEntry(stmt, key, *value);
      run(stmt);
    } else {
      BindText(m_delete.get(), 1, key);
      run(m_delete.get());
    }
  }
  if (written) {
    StatementUse use(m_commit.get());
    written = StepWrite(m_commit.get()) == SQLITE_DONE;
  }
  if (!written) {
    if (!sqlite3_get_autocommit(m_db)) Exec("ROLLBACK");
    return false;
  }
  spdlog::info("prefs: {} takes writes again; the {} changes kept in memory are saved", m_path.string(),
               m_unsaved.Size());
  m_unsaved.Clear();
  m_staging = m_failing = false;
  return true;
}

void SqlitePreferenceStore::Checkpoint() {
  if (m_staging) {
    // Clearing the time of the last attempt lets RetrySaving past its one-second limit; a pause or
    // quit may leave no later chance.
    m_lastRetry = {};
    RetrySaving();
  }
  if (!m_db || !m_persistent || !sqlite3_get_autocommit(m_db)) return;
  // With synchronous=NORMAL a commit in WAL mode is not synced to disk by itself. The checkpoint
  // syncs the log, copies it into the database file, and TRUNCATE then cuts the log to zero
  // length.
  const int rc = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  // Busy means another connection is using the file; the commits stay in the log for a later
  // checkpoint, so it is not worth a warning.
  if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY)
    spdlog::warn("prefs: checkpoint of {} failed: {}", m_path.string(), sqlite3_errmsg(m_db));
}

}  // namespace eng
