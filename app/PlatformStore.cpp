/*
 * Opens the desktop's preferences as an SQLite store, either for normal use or as a read-only
 * session that is given the reason it cannot save.
 */
#include "app/PlatformStore.h"

#include "engine/prefs/SqlitePreferenceStore.h"

namespace app {

std::unique_ptr<eng::PreferenceStore> OpenPlatformStore(const std::filesystem::path& path) {
  return std::make_unique<eng::SqlitePreferenceStore>(path);
}

std::unique_ptr<eng::PreferenceStore> OpenUnguardedStore(const std::filesystem::path& path, const std::string& why) {
  return eng::SqlitePreferenceStore::ReadOnlySession(path, "cannot be guarded against a second copy: " + why);
}

}  // namespace app
