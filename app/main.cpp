#include <atomic>
#include <csignal>
#include <cstdlib>
#include <spdlog/spdlog.h>

#include "app/GameApp.h"
#include "game/core/Content.h"

namespace {
std::atomic<int> g_quitSignals{0};  // lock-free, so safe in a signal handler

// The first SIGINT or SIGTERM asks the game to stop at the next safe point; a second one, sent because that point
// did not come soon enough, ends the process at once. Every store write is committed when its call returns, so
// neither loses what was saved.
void OnQuitSignal(int signal) {
  if (g_quitSignals.fetch_add(1) > 0) std::_Exit(128 + signal);
  app::GameApp::RequestQuit();
}

// Before main and the static objects of the game, so a quit asked for at any moment of the start (options,
// content, the store loading) is kept and honoured, never the default end of the process.
[[gnu::constructor(101)]] void InstallQuitHandlers() {
  std::signal(SIGINT, OnQuitSignal);
  std::signal(SIGTERM, OnQuitSignal);
}
}  // namespace

int main(int argc, char** argv) {
  app::ParseResult parsed = app::ParseOptions(argc, argv);
  if (!parsed.options) return parsed.exitCode;
  if (!parsed.options->contentDir.empty()) GGame::ContentRoot() = parsed.options->contentDir;
  try {
    app::GameApp game(std::move(*parsed.options));
    return game.Run();
  } catch (const std::exception& e) {
    spdlog::critical("the game stopped: {}", e.what());
    return 1;
  }
}
