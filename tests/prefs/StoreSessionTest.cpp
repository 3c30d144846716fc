// A store session: one process at a time, and a full disk that loses nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "../audio/LogCapture.h"
#include "TempDir.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/prefs/StoreLock.h"

#include <sqlite3.h>

namespace {

// The lock is owned by the returned object and is tied to one store path. Refusal gives an empty
// result and fills error with a message that names the store.
TEST(StoreLock, ASecondTakerIsRefusedUntilTheFirstLetsGo) {
  TempDir dir;
  const auto store = dir / "prefs.sqlite3";
  std::string error;
  {
    std::optional<eng::StoreLock> first = eng::StoreLock::Take(store, error);
    ASSERT_TRUE(first);
    // Refused although both takers are in the same process, so the lock does not merely keep other
    // processes out.
    EXPECT_FALSE(eng::StoreLock::Take(store, error));
    EXPECT_NE(error.find("in use by another copy"), std::string::npos) << error;
    EXPECT_NE(error.find(store.string()), std::string::npos) << error;
    EXPECT_TRUE(eng::StoreLock::Take(dir / "other.sqlite3", error)) << "another store is not affected";
  }
  // Works because first was destroyed with the block above; no explicit release call is needed.
  EXPECT_TRUE(eng::StoreLock::Take(store, error)) << "the lock goes with its holder";
}

// A lock file that cannot be made leaves the store unguarded: the lock says so and why, and the session then reads
// the store without ever writing it, so two copies on it cannot mix their writes.
TEST(StoreLock, ALockFileThatCannotBeMadeGivesAnUnheldLockAndAReadOnlySession) {
  TempDir dir;
  const auto path = dir / "prefs.sqlite3";
  {
    eng::SqlitePreferenceStore saved(path);
    saved.SetInt("Coins1_1", 333);
  }
  std::filesystem::create_directories(eng::StoreLock::LockPath(path));  // a folder where the lock file goes
  std::string error;
  const std::optional<eng::StoreLock> lock = eng::StoreLock::Take(path, error);
  ASSERT_TRUE(lock) << error;
  EXPECT_FALSE(lock->Held());
  EXPECT_NE(lock->Problem().find("prefs.sqlite3.lock"), std::string::npos) << lock->Problem();
  {
    const auto session = eng::SqlitePreferenceStore::ReadOnlySession(path, lock->Problem());
    EXPECT_TRUE(session->SavesNothing());
    EXPECT_NE(session->RecoveryNotice().find("cannot be saved"), std::string::npos) << session->RecoveryNotice();
    EXPECT_EQ(session->GetInt("Coins1_1"), 333);  // play goes on from the saved progress
    session->SetInt("Coins1_1", 10);
    session->SetInt("UnLockBustop1", 1);
    EXPECT_EQ(session->GetInt("Coins1_1"), 10);
    session->Checkpoint();
  }
  eng::SqlitePreferenceStore reopened(path);
  EXPECT_EQ(reopened.GetInt("Coins1_1"), 333);
  EXPECT_FALSE(reopened.HasKey("UnLockBustop1"));
  EXPECT_FALSE(reopened.SavesNothing());
}

// Settings are read every frame, so reads do not go to the file: once a key is known (read or written), what
// another connection writes underneath is not seen. The game holds the store's lock, so nobody else writes to it.
TEST(StoreReads, AKeyKnownOnceIsReadFromMemory) {
  TempDir dir;
  eng::SqlitePreferenceStore store(dir / "prefs.sqlite3");
  store.SetInt("NextGoalEnable", 0);
  store.SetString("UserName", "Ann");
  EXPECT_EQ(store.GetFloat("MusicVolume", 0.5f), 0.5f);  // missing: known to be missing from now on

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite3").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other,
                         "UPDATE prefs SET value = 7 WHERE key = 'NextGoalEnable';"
                         "UPDATE prefs SET value = 'Bob' WHERE key = 'UserName';"
                         "INSERT INTO prefs VALUES('MusicVolume', 2, 0.25);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(other);
  EXPECT_EQ(store.GetInt("NextGoalEnable", 1), 0);
  EXPECT_EQ(store.GetString("UserName"), "Ann");
  EXPECT_EQ(store.GetFloat("MusicVolume", 0.5f), 0.5f);
  EXPECT_FALSE(store.HasKey("MusicVolume"));
  EXPECT_EQ(eng::SqlitePreferenceStore(dir / "prefs.sqlite3").GetString("UserName"), "Bob") << "the file has it";
}

// While the switch file exists every write fails with SQLITE_FULL, as on a full disk.
class FullDisk : public ::testing::Test {
protected:
  // Only the path is published here. The switch file does not exist yet, so writes succeed until
  // Fill() creates it.
  void SetUp() override { setenv("CROWD_ISLES_FULL_DISK", m_switch.c_str(), 1); }
  void TearDown() override { unsetenv("CROWD_ISLES_FULL_DISK"); }
  void Fill() { std::ofstream(m_switch) << "full"; }
  void Free() { std::filesystem::remove(m_switch); }

  // Declared first because both paths below are built from it.
  TempDir m_dir;
  std::filesystem::path m_store = m_dir / "prefs.sqlite3";
  std::filesystem::path m_switch = m_dir / "disk-full";
};

TEST_F(FullDisk, WritesWaitInMemoryAndAreAllSavedOnceThereIsRoom) {
  crowd::test::LogCapture log;
  {
    eng::SqlitePreferenceStore store(m_store);
    store.SetInt("Before", 1);
    Fill();
    store.SetInt("Coins1", 250);
    store.SetString("UserName", "Ann");
    // Before is already on disk, so this deletion has to wait like a write, or the key would be
    // back after reopening.
    store.DeleteKey("Before");
    {
      eng::PreferenceTransaction unlock(store);
      store.SetInt("UnLockBustop1", 1);
      store.SetInt("GuradIdx1", 2);
    }
    try {
      // Rolling back while other writes are waiting must drop this group's write alone.
      eng::PreferenceTransaction dropped(store);
      store.SetInt("Dropped", 1);
      throw std::runtime_error("rolled back");
    } catch (const std::runtime_error&) {}
    // Coins1 goes from 250 to 299, and only the last value has to survive.
    for (int i = 0; i < 50; ++i) store.SetInt("Coins1", 250 + i);  // a streak of failures, each retrying
    EXPECT_TRUE(store.HasUnsavedWrites());
    // Play goes on with what it wrote.
    EXPECT_EQ(store.GetInt("Coins1"), 299);
    EXPECT_EQ(store.GetString("UserName"), "Ann");
    EXPECT_FALSE(store.HasKey("Before"));
    EXPECT_EQ(store.GetInt("GuradIdx1"), 2);
    // The waiting writes are merged into the list: Before is gone, Dropped never arrives, and the
    // names are sorted, with UnLockBustop1 ahead of UserName because n comes before s.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"Coins1", "GuradIdx1", "UnLockBustop1", "UserName"}));

    Free();
    store.Checkpoint();
    EXPECT_FALSE(store.HasUnsavedWrites());
  }
  int errors = 0;
  // Each matching line adds 1, so the many failed writes above must have produced a single
  // message.
  for (const std::string& line : log.lines()) errors += line.find("failed") != std::string::npos;
  EXPECT_EQ(errors, 1) << "one line per streak";

  eng::SqlitePreferenceStore reopened(m_store);
  EXPECT_EQ(reopened.GetInt("Coins1"), 299);
  EXPECT_EQ(reopened.GetString("UserName"), "Ann");
  EXPECT_EQ(reopened.GetInt("UnLockBustop1"), 1);
  EXPECT_EQ(reopened.GetInt("GuradIdx1"), 2);
  EXPECT_FALSE(reopened.HasKey("Before"));
  EXPECT_FALSE(reopened.HasKey("Dropped"));
}

TEST_F(FullDisk, AGroupWhoseCommitFailsIsKeptWhole) {
  {
    eng::SqlitePreferenceStore store(m_store);
    {
      eng::PreferenceTransaction unlock(store);
      store.SetInt("UnLockDorm1", 1);
      store.SetInt("UnlockIsland1count", 3);
      // Filled inside the scope, so both writes have gone through and the commit at the closing
      // brace is the step that fails.
      Fill();  // the disk fills between the writes and the commit
    }
    EXPECT_TRUE(store.HasUnsavedWrites());
    EXPECT_EQ(store.GetInt("UnlockIsland1count"), 3);
    // No Checkpoint() follows, which leaves the saving to the store's destructor.
    Free();
  }  // closing saves what waits
  eng::SqlitePreferenceStore reopened(m_store);
  EXPECT_EQ(reopened.GetInt("UnLockDorm1"), 1);
  EXPECT_EQ(reopened.GetInt("UnlockIsland1count"), 3);
}

TEST_F(FullDisk, DeletingEverythingWaitsToo) {
  eng::SqlitePreferenceStore store(m_store);
  store.SetInt("Coins1", 5);
  Fill();
  store.DeleteAll();
  // Comes after the wipe and has to be saved in that order; the other way round, the wipe would
  // remove SoundEnable too.
  store.SetInt("SoundEnable", 1);
  EXPECT_EQ(store.Keys(), std::vector<std::string>{"SoundEnable"});
  Free();
  store.Checkpoint();
  EXPECT_FALSE(store.HasUnsavedWrites());
  EXPECT_FALSE(store.HasKey("Coins1"));
  EXPECT_EQ(store.GetInt("SoundEnable"), 1);
}

}  // namespace
