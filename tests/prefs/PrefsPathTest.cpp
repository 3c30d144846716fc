/*
 * Checks which file DefaultPrefsPath chooses for different environments. Each case points HOME and
 * XDG_DATA_HOME into its own temporary folder through ScopedEnv, then compares the returned path
 * and checks that its parent folder exists.
 */
#include "engine/prefs/PrefsPath.h"
#include "tests/prefs/TempDir.h"

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Sets or unsets an environment variable for one scope.
class ScopedEnv {
public:
  ScopedEnv(const char* name, std::optional<std::string> value) : m_name(name) {
    // The old value is copied because a later setenv may invalidate the pointer getenv returned.
    if (const char* old = std::getenv(name)) m_old = old;
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  // A variable that was unset before is unset again, not left as an empty string.
  ~ScopedEnv() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
  const char* m_name;
  std::optional<std::string> m_old;
};

TEST(DefaultPrefsPath, UsesAbsoluteXdgDataHomeElseHomeLocalShare) {
  struct Case {
    const char* name;
    std::optional<std::string> xdg;  // relative to the temp folder when it starts with '/'
    const char* expectedUnder;       // relative to the temp folder
  };
  const Case cases[] = {
      {"absolute xdg", "/xdg", "xdg"},
      {"unset xdg", std::nullopt, "home/.local/share"},
      {"empty xdg", "", "home/.local/share"},
      {"relative xdg", "relative/data", "home/.local/share"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    std::optional<std::string> xdg = c.xdg;
    // Only a value starting with '/' gets the temporary folder put in front, so "/xdg" becomes
    // absolute there while "" and "relative/data" reach the code unchanged.
    if (xdg && !xdg->empty() && xdg->front() == '/') xdg = tmp.Path().string() + *xdg;
    ScopedEnv home("HOME", (tmp / "home").string());
    ScopedEnv data("XDG_DATA_HOME", xdg);

    const fs::path path = eng::DefaultPrefsPath();
    EXPECT_EQ(path, tmp.Path() / c.expectedUnder / "crowd-isles" / "prefs.sqlite3");
    EXPECT_TRUE(fs::is_directory(path.parent_path()));
  }
}

}  // namespace
