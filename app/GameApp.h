#pragma once
// GameApp: the process around the game that ComposeGame builds: the trace, the window, the testers' aids, the
// headless frame clock or the windowed run, and when to quit.
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/Options.h"
#include "app/PlaySession.h"
#include "app/WindowedRun.h"
#include "engine/core/Engine.h"
#include "engine/prefs/StoreLock.h"

namespace app {

class GameApp {
public:
  explicit GameApp(Options options);
  /// Runs until a quit condition; returns the process exit status.
  int Run();
  /// Asks the loop to end after the current frame (signal handlers call it).
  static void RequestQuit();

private:
  bool ShouldQuit() const;
  /// A quit asked for while starting: logged, and the start ends with what was committed kept.
  bool QuitWhileStarting() const;
  /// Takes the store's lock before anything is written; false after logging that another copy holds it.
  bool LockStore();
  /// Opens the window run unless headless; a screenshot of a headless run renders in a hidden window.
  /// False after logging why the display could not be used.
  bool OpenDisplay();
  /// The testers' aids around the composed game: --debug-screen and the --autoplay bot.
  void StartPlayAids();
  void RunFrames();

  /// The store's lock for the session. Last to go: the store is closed (after everything that may still write
  /// on the way out) before the lock is let go, so the next copy never meets it open.
  struct StoreSession {
    std::optional<eng::StoreLock> lock;
    StoreSession() = default;
    StoreSession(const StoreSession&) = delete;
    StoreSession& operator=(const StoreSession&) = delete;
    ~StoreSession();
  };

  StoreSession store_;  // first member, so destroyed last
  Options options_;
  std::filesystem::path storePath_;
  eng::Engine engine_;
  PlaySession session_;                    // --record, --replay, --script
  std::unique_ptr<WindowedRun> windowed_;  // set unless headless; after engine_, so it closes first
  static std::atomic<bool> quitRequested_;
};

}  // namespace app
