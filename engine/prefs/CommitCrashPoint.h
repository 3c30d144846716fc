#pragma once
// CommitCrashPoint: a test-only switch that ends the process abruptly at one store commit, so a crash test can
// stop a session at every commit it makes instead of at random moments.
//   CROWD_CRASH_AT_COMMIT=before:K   exits just before the K-th write commit reaches the file (it is lost)
//   CROWD_CRASH_AT_COMMIT=after:K    exits just after the K-th commit is in the file (it is kept)
// The exit is _exit-like: no destructor, no checkpoint, no flush runs. Unset, nothing is hooked.
#include <optional>
#include <string_view>

struct sqlite3;

namespace eng {

struct CommitCrashPoint {
  enum class When { Before, After };
  /// The process status of a crash point, told apart from every status the game ends with itself.
  static constexpr int kExitStatus = 86;
  static constexpr const char* kVariable = "CROWD_CRASH_AT_COMMIT";

  When when = When::After;
  long commit = 0;  // counted from 1, over the store's commits since it was opened

  /// "before:K" or "after:K" with K >= 1; nothing for anything else.
  static std::optional<CommitCrashPoint> Parse(std::string_view text);
};

/// Hooks the database's commits when the variable names a crash point; a malformed value is logged and ignored.
void InstallCommitCrashPoint(sqlite3* db);

}  // namespace eng
