#pragma once
// GameApp: the process around the game: store, trace, seed, services, the headless frame clock or the windowed
// run, and when to quit.
#include <atomic>
#include <memory>

#include "app/Options.h"
#include "app/PlaySession.h"
#include "app/WindowedRun.h"
#include "engine/core/Engine.h"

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
  /// Installs the preference store of --prefs (default: the user's data folder); GameAppStore.cpp, and in the web
  /// build the browser's (WebGameAppStore.cpp).
  void OpenStore();
  /// Reads the island layouts, the level table and the theme and registers the scenes; false after logging.
  bool LoadContent();
  /// Opens the window run unless headless; a screenshot of a headless run renders in a hidden window.
  /// False after logging why the display could not be used.
  bool OpenDisplay();
  /// Advertising, analytics and, with --autoplay, the bot; after the start-up scene is active.
  void StartServices();
  void RunFrames();

  Options options_;
  eng::Engine engine_;
  PlaySession session_;  // --record, --replay, --script
  std::unique_ptr<WindowedRun> windowed_;  // set unless headless; after engine_, so it closes first
  static std::atomic<bool> quitRequested_;
};

}  // namespace app
