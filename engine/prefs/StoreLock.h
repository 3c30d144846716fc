#pragma once
// StoreLock: one process at a time per store. Two copies of the game writing one store interleave their unlock
// transactions and leave counters that match neither, so the second copy must not start at all.
//
// The lock is an exclusive flock(2) on "<store>.lock" beside the store, held for the lock object's lifetime and
// dropped by the system when the process ends, however it ends. A companion file is used rather than the store
// itself because the store may be moved aside and replaced while it is held, and SQLite's own POSIX locks on the
// store would be dropped when another descriptor of that file is closed.
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

class StoreLock {
public:
  /// Takes the lock of the store at `store`, creating its folder and lock file if missing. Null with `error`
  /// saying so when another process holds it. A lock file that cannot be made or locked (a folder in its place, a
  /// folder that refuses it) is logged and a lock that is not Held() is returned: the store is then unguarded, and
  /// the session must not write it.
  static std::optional<StoreLock> Take(const std::filesystem::path& store, std::string& error);

  /// Whether the lock is held; when not, Problem() says why, for the player.
  bool Held() const { return m_fd >= 0; }
  const std::string& Problem() const { return m_problem; }

  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&& other) noexcept;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock();

  static std::filesystem::path LockPath(const std::filesystem::path& store);

private:
  explicit StoreLock(int fd, std::string problem = {}) : m_fd(fd), m_problem(std::move(problem)) {}
  int m_fd = -1;
  std::string m_problem;
};

}  // namespace eng
