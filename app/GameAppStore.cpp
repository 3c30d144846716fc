// The desktop build's store: the SQLite file of --prefs (default: the user's data folder). The web build has its
// own (WebGameAppStore.cpp).
#include <spdlog/spdlog.h>

#include "app/GameApp.h"
#include "engine/prefs/PrefsPath.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace app {

void GameApp::OpenStore() {
  const std::filesystem::path path = options_.prefsPath.empty() ? eng::DefaultPrefsPath() : std::filesystem::path(options_.prefsPath);
  auto store = std::make_unique<eng::SqlitePreferenceStore>(path);
  if (const std::string notice = store->RecoveryNotice(); !notice.empty()) spdlog::warn("{}", notice);
  eng::SetPrefs(std::move(store));
}

}  // namespace app
