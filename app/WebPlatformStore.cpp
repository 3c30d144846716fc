#include "app/PlatformStore.h"

#include "engine/prefs/WebPreferenceStore.h"

namespace app {

std::unique_ptr<eng::PreferenceStore> OpenPlatformStore(const std::filesystem::path&) {
  return std::make_unique<eng::WebPreferenceStore>();
}

// The browser keeps one page's database to itself; no lock file guards it, so no session is ever unguarded.
std::unique_ptr<eng::PreferenceStore> OpenUnguardedStore(const std::filesystem::path& path, const std::string&) {
  return OpenPlatformStore(path);
}

}  // namespace app
