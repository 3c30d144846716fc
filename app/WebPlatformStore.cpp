/*
 * Supplies the browser-backed preference store; the path argument is ignored on this platform.
 */
#include "app/PlatformStore.h"

#include "engine/prefs/WebPreferenceStore.h"

namespace app {

std::unique_ptr<eng::PreferenceStore> OpenPlatformStore(const std::filesystem::path&) {
  return std::make_unique<eng::WebPreferenceStore>();
}

}  // namespace app
