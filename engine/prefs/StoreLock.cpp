/*
 * Guards a store with an flock on a companion file and carries the result in a move-only object.
 * Take ends in one of three ways: an object owning the locked descriptor, nullopt when the lock is
 * already taken, or an object with descriptor -1 and a text for the player.
 */
#include "engine/prefs/StoreLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

#include <spdlog/spdlog.h>

namespace eng {

std::filesystem::path StoreLock::LockPath(const std::filesystem::path& store) {
  std::filesystem::path lock = store;
  lock += ".lock";
  return lock;
}

std::optional<StoreLock> StoreLock::Take(const std::filesystem::path& store, std::string& error) {
  std::error_code ec;
  // The error code is not looked at: if the folder is still missing, the open below fails and
  // reports it.
  if (store.has_parent_path()) std::filesystem::create_directories(store.parent_path(), ec);
  const std::filesystem::path path = LockPath(store);
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    const std::string cause = std::strerror(errno);
    spdlog::error("prefs: the lock file {} cannot be made ({}); nothing is saved this session", path.string(), cause);
    return StoreLock(-1, "its lock file " + path.filename().string() + " cannot be made (" + cause + ")");
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Kept before close, which may overwrite errno.
    const int cause = errno;
    ::close(fd);
    if (cause == EWOULDBLOCK) {
      error = "the save " + store.string() + " is in use by another copy of the game; close it first";
      return std::nullopt;
    }
    spdlog::error("prefs: the lock file {} cannot be locked ({}); nothing is saved this session", path.string(),
                  std::strerror(cause));
    return StoreLock(-1,
                     "its lock file " + path.filename().string() + " cannot be locked (" + std::strerror(cause) + ")");
  }
  return StoreLock(fd);
}

StoreLock::StoreLock(StoreLock&& other) noexcept : m_fd(other.m_fd), m_problem(std::move(other.m_problem)) {
  // With -1 left behind, the moved-from object's destructor closes nothing and the lock stays
  // held.
  other.m_fd = -1;
}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  if (this != &other) {
    // Closing the old descriptor gives up the lock this object held before it takes over the
    // other.
    if (m_fd >= 0) ::close(m_fd);
    m_fd = other.m_fd;
    m_problem = std::move(other.m_problem);
    other.m_fd = -1;
  }
  return *this;
}

StoreLock::~StoreLock() {
  if (m_fd >= 0) ::close(m_fd);
}

}  // namespace eng
