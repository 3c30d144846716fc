// The crash-point switch: it reads its setting strictly, and a store opened under it ends the process at exactly
// the commit it names, with that commit lost (before) or kept (after).

#include "engine/prefs/CommitCrashPoint.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/prefs/TempDir.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

using eng::CommitCrashPoint;
using eng::SqlitePreferenceStore;

namespace {

TEST(CommitCrashPointTest, ParsesOnlyAWhenAndAPositiveCount) {
  struct Case {
    const char* text;
    bool valid;
    CommitCrashPoint::When when;
    long commit;
  };
  const Case cases[] = {
      {"before:1", true, CommitCrashPoint::When::Before, 1},
      {"after:250", true, CommitCrashPoint::When::After, 250},
      {"after:0", false, {}, 0},
      {"after:-3", false, {}, 0},
      {"after:", false, {}, 0},
      {"after:2x", false, {}, 0},
      {"during:2", false, {}, 0},
      {"7", false, {}, 0},
      {"", false, {}, 0},
  };
  for (const Case& c : cases) {
    const auto point = CommitCrashPoint::Parse(c.text);
    EXPECT_EQ(point.has_value(), c.valid) << c.text;
    if (point && c.valid) {
      EXPECT_EQ(point->when, c.when) << c.text;
      EXPECT_EQ(point->commit, c.commit) << c.text;
    }
  }
}

// "k1" to "k5". Appended rather than "k" + number: GCC 12 warns falsely (-Wrestrict) on that form once inlined.
std::string Key(int i) {
  std::string key = "k";
  key += std::to_string(i);
  return key;
}

// Five single writes; with the point at the third, the child dies there and the parent reads what was kept.
void WriteFiveUnder(const std::string& setting, const std::filesystem::path& path) {
  setenv(CommitCrashPoint::kVariable, setting.c_str(), 1);
  SqlitePreferenceStore store(path);
  for (int i = 1; i <= 5; ++i) store.SetInt(Key(i), i);
  std::exit(0);
}

TEST(CommitCrashPointDeathTest, EndsTheProcessAtTheNamedCommitAndKeepsWhatCameBefore) {
  struct Case {
    const char* setting;
    int kept;  // of the five writes
  };
  for (const Case& c : {Case{"before:3", 2}, Case{"after:3", 3}, Case{"before:1", 0}, Case{"after:5", 5}}) {
    TempDir dir;
    const auto path = dir / "prefs.sqlite3";
    EXPECT_EXIT(WriteFiveUnder(c.setting, path), testing::ExitedWithCode(CommitCrashPoint::kExitStatus),
                "crash point: exiting")
        << c.setting;
    SqlitePreferenceStore reopened(path);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(reopened.HasKey(Key(i)), i <= c.kept) << c.setting << " write " << i;
  }
}

// A write, a delete of a key that is not there (a commit that writes nothing to the file), a write.
void WriteAroundAnEmptyCommitUnder(const std::string& setting, const std::filesystem::path& path) {
  setenv(CommitCrashPoint::kVariable, setting.c_str(), 1);
  SqlitePreferenceStore store(path);
  store.SetInt("k1", 1);
  store.DeleteKey("missing");
  store.SetInt("k2", 2);
  std::exit(0);
}

TEST(CommitCrashPointDeathTest, APointAtACommitThatWritesNothingStillEndsTheProcessThere) {
  TempDir dir;
  const auto path = dir / "prefs.sqlite3";
  EXPECT_EXIT(WriteAroundAnEmptyCommitUnder("after:2", path), testing::ExitedWithCode(CommitCrashPoint::kExitStatus),
              "crash point: exiting");
  SqlitePreferenceStore reopened(path);
  EXPECT_TRUE(reopened.HasKey("k1"));
  EXPECT_FALSE(reopened.HasKey("k2"));
}

TEST(CommitCrashPointDeathTest, APointPastTheLastCommitLetsTheRunEndNormally) {
  TempDir dir;
  EXPECT_EXIT(WriteFiveUnder("after:6", dir / "prefs.sqlite3"), testing::ExitedWithCode(0), "");
}

}  // namespace
