#include "engine/prefs/CommitCrashPoint.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <unistd.h>

namespace eng {
namespace {

// What the hooks share; one store file is hooked per process.
struct Armed {
  CommitCrashPoint point;
  long commits = 0;
};
Armed g_armed;

// Only async-signal-safe calls: the process is meant to die as a kill would leave it.
[[noreturn]] void Die(const char* message) {
  const ssize_t ignored = write(STDERR_FILENO, message, std::char_traits<char>::length(message));
  (void)ignored;
  _exit(CommitCrashPoint::kExitStatus);
}

// Runs before the commit writes anything; a non-zero return would turn the commit into a rollback.
int BeforeCommit(void*) {
  ++g_armed.commits;
  if (g_armed.point.when == CommitCrashPoint::When::Before && g_armed.commits == g_armed.point.commit)
    Die("crash point: exiting before a store commit\n");
  // A commit that changed nothing writes no log frames, so the hook after it never ran: the file is as it was
  // after that commit until this one writes.
  if (g_armed.point.when == CommitCrashPoint::When::After && g_armed.commits == g_armed.point.commit + 1)
    Die("crash point: exiting after a store commit that wrote nothing\n");
  return 0;
}

// Runs once a commit is in the write-ahead log. Hooking it replaces SQLite's own checkpointing, so do the same.
constexpr int kCheckpointFrames = 1000;
int AfterCommit(void*, sqlite3* db, const char* name, int frames) {
  if (g_armed.point.when == CommitCrashPoint::When::After && g_armed.commits == g_armed.point.commit)
    Die("crash point: exiting after a store commit\n");
  if (frames >= kCheckpointFrames) sqlite3_wal_checkpoint(db, name);
  return SQLITE_OK;
}

}  // namespace

std::optional<CommitCrashPoint> CommitCrashPoint::Parse(std::string_view text) {
  CommitCrashPoint point;
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view when = text.substr(0, colon), number = text.substr(colon + 1);
  if (when == "before") point.when = When::Before;
  else if (when != "after") return std::nullopt;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), point.commit);
  if (ec != std::errc() || end != number.data() + number.size() || point.commit < 1) return std::nullopt;
  return point;
}

void InstallCommitCrashPoint(sqlite3* db) {
  const char* value = std::getenv(CommitCrashPoint::kVariable);
  if (!value || !db) return;
  const std::optional<CommitCrashPoint> point = CommitCrashPoint::Parse(value);
  if (!point) {
    spdlog::error("{}=\"{}\" is not before:K or after:K with K >= 1; no crash point is set",
                  CommitCrashPoint::kVariable, value);
    return;
  }
  g_armed = {*point, 0};
  sqlite3_commit_hook(db, BeforeCommit, nullptr);
  sqlite3_wal_hook(db, AfterCommit, nullptr);
  spdlog::warn("crash point armed: the process ends {} store commit {}",
               point->when == CommitCrashPoint::When::Before ? "before" : "after", point->commit);
}

}  // namespace eng
