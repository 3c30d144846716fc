/*
 * Builds the default path of the store file from the environment, falling back from XDG_DATA_HOME
 * to the home folder, and creates its folder on the way.
 */
#include "engine/prefs/PrefsPath.h"

#include <cstdlib>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include <spdlog/spdlog.h>

namespace eng {
namespace fs = std::filesystem;

namespace {

fs::path HomeFolder() {
  // An empty HOME counts as unset; the user database comes next, and the working directory is the
  // last resort.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return fs::current_path();
}

fs::path DataFolder() {
  // Relative values are invalid for XDG variables and must be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) return xdg;
  return HomeFolder() / ".local" / "share";
}

}  // namespace

fs::path DefaultPrefsPath() {
  const fs::path folder = DataFolder() / "crowd-isles";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) spdlog::error("prefs: cannot create {}: {}", folder.string(), ec.message());
  return folder / "prefs.sqlite3";
}

}  // namespace eng
