#pragma once

#include <filesystem>

namespace eng {

/// The default store file: <data folder>/crowd-isles/prefs.sqlite3, where the data folder is $XDG_DATA_HOME when it
/// is an absolute path, else ~/.local/share. The crowd-isles folder is created if missing (a failure is logged; the
/// store reports it when it cannot open the file).
std::filesystem::path DefaultPrefsPath();

}  // namespace eng
