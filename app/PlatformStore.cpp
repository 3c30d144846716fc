/*
 * Opens the SQLite-backed preference store and gives the caller sole ownership of it.
 */
#include "app/PlatformStore.h"

#include "engine/prefs/SqlitePreferenceStore.h"

namespace app {

std::unique_ptr<eng::PreferenceStore> OpenPlatformStore(const std::filesystem::path& path) {
  return std::make_unique<eng::SqlitePreferenceStore>(path);
}

}  // namespace app
