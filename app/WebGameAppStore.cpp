// The web build's store: the browser's IndexedDB (engine/prefs/WebPreferenceStore); --prefs has no meaning here.
#include <spdlog/spdlog.h>

#include "app/GameApp.h"
#include "engine/prefs/WebPreferenceStore.h"

namespace app {

void GameApp::OpenStore() {
  auto store = std::make_unique<eng::WebPreferenceStore>();
  if (const std::string notice = store->RecoveryNotice(); !notice.empty()) spdlog::warn("{}", notice);
  eng::SetPrefs(std::move(store));
}

}  // namespace app
