// The SQLite store on disk: durability across a killed process, reopening, and what happens to files that are
// not a usable store.

#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/prefs/TempDir.h"

#include <fstream>
#include <iterator>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using eng::PreferenceTransaction;
using eng::SqlitePreferenceStore;

namespace {

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL through a separate plain connection, so tests can prepare files without going through
// the store.
void RunSql(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // The message is copied before sqlite3_free releases it, and the connection is closed before the
  // last check, because a failing ASSERT returns from this function at once.
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Finds renamed files by prefix: rfind with position 0 can only match at the start of the name.
std::vector<fs::path> MovedAsideFiles(const TempDir& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir.Path()))
    if (entry.path().filename().string().rfind("prefs.sqlite3.corrupt-", 0) == 0) found.push_back(entry.path());
  return found;
}

// The child writes and reports through a pipe, then the parent kills it and opens the same file.
// What the parent reads back must have been stored by the time each call returned, since no
// destructor ran.
TEST(SqliteStoreDurability, WriteSurvivesSigkillRightAfterItReturns) {
  TempDir dir;
  const fs::path path = dir / "prefs.sqlite3";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);

  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    close(ready[0]);
    // Never destroyed: the process dies before any clean close could checkpoint.
    auto* store = new SqlitePreferenceStore(path);
    store->SetInt("Coins1_1", 1234);
    {
      PreferenceTransaction group(*store);
      store->SetInt("MoneyTable1_1", 3);
      store->SetString("UserName", "kept");
    }
    const char status = store->IsPersistent() ? 'y' : 'n';
    // The byte is sent after the last write has returned, so the parent cannot kill the child too
    // early. _exit skips the test framework's cleanup, which belongs to the parent.
    if (write(ready[1], &status, 1) != 1) _exit(1);
    // Keeps the store open until the kill; the loop is needed because pause returns after a
    // handled signal.
    for (;;) pause();
  }

  // With the parent's copy of the write end closed, read returns 0 if the child dies early,
  // instead of blocking forever.
  close(ready[1]);
  char status = 0;
  ASSERT_EQ(read(ready[0], &status, 1), 1);
  close(ready[0]);
  kill(child, SIGKILL);
  int exitStatus = 0;
  ASSERT_EQ(waitpid(child, &exitStatus, 0), child);
  // Tells the intended kill apart from a child that exited or crashed by itself.
  ASSERT_TRUE(WIFSIGNALED(exitStatus) && WTERMSIG(exitStatus) == SIGKILL);
  // Anything but 'y' means the entries lived only in the child's memory, which would make the
  // checks below meaningless.
  ASSERT_EQ(status, 'y');

  SqlitePreferenceStore reopened(path);
  EXPECT_EQ(reopened.GetInt("Coins1_1"), 1234);
  EXPECT_EQ(reopened.GetInt("MoneyTable1_1"), 3);
  EXPECT_EQ(reopened.GetString("UserName"), "kept");
  EXPECT_EQ(reopened.RecoveryNotice(), "");
  EXPECT_TRUE(MovedAsideFiles(dir).empty());
}

TEST(SqliteStoreReopen, ValidStoreKeepsItsValuesAndIsNotMoved) {
  TempDir dir;
  const fs::path path = dir / "prefs.sqlite3";
  {
    SqlitePreferenceStore store(path);
    store.SetInt("LevelNum", 2);
    store.SetFloat("Volume", 0.25f);
    store.SetString("ShopCars", "[1,2]");
    store.Checkpoint();
  }
  SqlitePreferenceStore store(path);
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_EQ(store.RecoveryNotice(), "");
  EXPECT_EQ(store.GetInt("LevelNum"), 2);
  EXPECT_EQ(store.GetFloat("Volume"), 0.25f);
  EXPECT_EQ(store.GetString("ShopCars"), "[1,2]");
  EXPECT_TRUE(MovedAsideFiles(dir).empty());
}

// The store creates the file first, so it carries the right marker and table; the SQL then changes
// only the schema number and adds one entry of an unknown kind.
TEST(SqliteStoreReopen, EntriesFromANewerVersionAreKept) {
  TempDir dir;
  const fs::path path = dir / "prefs.sqlite3";
  { SqlitePreferenceStore store(path); }
  // A later version with a newer schema number and an entry kind this version does not know.
  RunSql(path, "PRAGMA user_version=7; INSERT INTO prefs(key, kind, value) VALUES('Future', 9, x'00ff');");

  {
    SqlitePreferenceStore store(path);
    EXPECT_EQ(store.RecoveryNotice(), "");
    EXPECT_TRUE(store.HasKey("Future"));
    // An entry of an unknown kind exists for HasKey but reads as the default, like any other kind
    // mismatch.
    EXPECT_EQ(store.GetInt("Future", -1), -1);
    // Writing a known key must not disturb the unknown entry, which the next open checks.
    store.SetInt("Coins", 5);
  }
  SqlitePreferenceStore store(path);
  EXPECT_TRUE(store.HasKey("Future"));
  EXPECT_EQ(store.GetInt("Coins"), 5);
  EXPECT_TRUE(MovedAsideFiles(dir).empty());
}

// One way to make a file the store cannot use; name becomes the test's suffix and make writes the
// file at the given path.
struct UnreadableCase {
  const char* name;
  void (*make)(const fs::path& path);
};

void Garbage(const fs::path& path) {
  std::string bytes;
  // Repeatable bytes beginning 11, 48, 85. SQLite files start with the text "SQLite format 3", so
  // this cannot pass for a database.
  for (int i = 0; i < 3000; ++i) bytes += static_cast<char>((i * 37 + 11) % 256);
  WriteBytes(path, bytes);
}

void Truncated(const fs::path& path) {
  {
    SqlitePreferenceStore store(path);
    // 400 values of 100 letters give about 40,000 bytes of text, so the file spans many pages. The
    // store closes at the end of this block, before the file is measured.
    for (int i = 0; i < 400; ++i) store.SetString("Key" + std::to_string(i), std::string(100, 'a' + i % 26));
  }
  // The first third keeps the SQLite header, so the damage shows only when the content is compared
  // with what the header promises.
  fs::resize_file(path, fs::file_size(path) / 3);
}

// A healthy SQLite database that belongs to something else; it must be kept aside, not adopted.
void ForeignDatabase(const fs::path& path) {
  RunSql(path, "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes(body) VALUES('mine');");
}

// Has a table with the right name but without the kind column, so the table name alone does not
// prove that the file is ours.
void ForeignTableNamedPrefs(const fs::path& path) {
  RunSql(path, "CREATE TABLE prefs(key TEXT, value TEXT); INSERT INTO prefs VALUES('Coins1', '99');");
}

// The opposite case: the application id matches, but the prefs table is absent.
void OurMarkerWithoutTable(const fs::path& path) {
  RunSql(path,
         "PRAGMA application_id=" + std::to_string(SqlitePreferenceStore::kApplicationId) + "; CREATE TABLE other(x);");
}

class SqliteStoreRecovery : public testing::TestWithParam<UnreadableCase> {};

TEST_P(SqliteStoreRecovery, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
  TempDir dir;
  const fs::path path = dir / "prefs.sqlite3";
  GetParam().make(path);
  // Read before the store opens the path, since opening is what moves the file.
  const std::string original = ReadBytes(path);

  {
    SqlitePreferenceStore store(path);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(store.Keys().empty());

    const auto moved = MovedAsideFiles(dir);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(store.MovedAsidePath(), moved[0]);
    EXPECT_EQ(ReadBytes(moved[0]), original) << "the old file must be kept byte for byte";
    // prefs.sqlite3.corrupt-yyyymmddThhmmssZ
    const std::string stamp = moved[0].filename().string().substr(std::string("prefs.sqlite3.corrupt-").size());
    // Eight date digits, T, six time digits and Z make 16 characters, which puts the T at index 8.
    EXPECT_EQ(stamp.size(), 16u);
    EXPECT_EQ(stamp[8], 'T');
    EXPECT_EQ(stamp.back(), 'Z');
    EXPECT_NE(store.RecoveryNotice().find(moved[0].filename().string()), std::string::npos) << store.RecoveryNotice();

    store.SetInt("Coins1", 42);
  }

  SqlitePreferenceStore reopened(path);
  EXPECT_EQ(reopened.GetInt("Coins1"), 42);
  // The notice belongs to the open that moved the file; this one finds a valid store and must
  // neither report nor move anything.
  EXPECT_EQ(reopened.RecoveryNotice(), "");
  EXPECT_EQ(MovedAsideFiles(dir).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, SqliteStoreRecovery,
                         testing::Values(UnreadableCase{"GarbageBytes", Garbage},
                                         UnreadableCase{"TruncatedStore", Truncated},
                                         UnreadableCase{"ForeignDatabase", ForeignDatabase},
                                         UnreadableCase{"ForeignTableNamedPrefs", ForeignTableNamedPrefs},
                                         UnreadableCase{"OurMarkerWithoutTable", OurMarkerWithoutTable}),
                         [](const auto& info) { return std::string(info.param.name); });

// SQLite treats a zero-length file as a new database, so there is no old content worth moving
// aside.
TEST(SqliteStoreRecovery, EmptyFileBecomesAStoreInPlace) {
  TempDir dir;
  const fs::path path = dir / "prefs.sqlite3";
  WriteBytes(path, "");
  SqlitePreferenceStore store(path);
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_EQ(store.RecoveryNotice(), "");
  EXPECT_TRUE(MovedAsideFiles(dir).empty());
}

// A folder at the store's path makes opening fail without any corrupt data being involved. The
// store then works from memory, reports it in the notice and leaves the folder's content
// untouched.
TEST(SqliteStoreRecovery, PathThatCannotBeOpenedIsLeftAloneAndEntriesLiveInMemory) {
  TempDir dir;
  const fs::path path = dir / "prefs.sqlite3";
  fs::create_directory(path);  // not corrupt, just unusable: nothing may be moved or deleted
  fs::path marker = path / "inside";
  WriteBytes(marker, "x");

  SqlitePreferenceStore store(path);
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_NE(store.RecoveryNotice(), "");
  EXPECT_TRUE(MovedAsideFiles(dir).empty());
  EXPECT_TRUE(fs::exists(marker));

  store.SetInt("Coins1", 3);
  EXPECT_EQ(store.GetInt("Coins1"), 3);
}

TEST(SqliteStoreRecovery, StoreAnotherProgramKeepsLockedIsLeftAloneAndEntriesLiveInMemory) {
  TempDir dir;
  const fs::path path = dir / "prefs.sqlite3";
  { SqlitePreferenceStore(path).SetInt("Coins1_1", 55); }
  // The temporary store above is destroyed at the end of its statement, so these bytes are the
  // file after a normal close.
  const std::string before = ReadBytes(path);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  // The lock lasts until the ROLLBACK below, so it covers the whole life of the second store.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  {
    SqlitePreferenceStore store(path);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_NE(store.RecoveryNotice().find("locked"), std::string::npos) << store.RecoveryNotice();
    // Goes to memory only: the file must still hold 55 once the lock is released.
    store.SetInt("Coins1_1", 3);
    EXPECT_EQ(store.GetInt("Coins1_1"), 3);
  }
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);

  EXPECT_TRUE(MovedAsideFiles(dir).empty());
  EXPECT_EQ(ReadBytes(path), before);
  // Opened after the holder has closed, so it reads the real file and finds 55, not 3.
  EXPECT_EQ(SqlitePreferenceStore(path).GetInt("Coins1_1"), 55);
}

}  // namespace
