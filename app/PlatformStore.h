#pragma once
// PlatformStore: the preference store of the platform the game runs on: the SQLite file at the store's path on
// the desktop (PlatformStore.cpp), the browser's IndexedDB in the web build (WebPlatformStore.cpp), where the
// path has no meaning.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace app {

std::unique_ptr<eng::PreferenceStore> OpenPlatformStore(const std::filesystem::path& path);
/// The same store for a session that must not write it (`why`, for the player): its entries are read, nothing is
/// saved.
std::unique_ptr<eng::PreferenceStore> OpenUnguardedStore(const std::filesystem::path& path, const std::string& why);

}  // namespace app
