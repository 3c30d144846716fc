#include <csignal>
#include <cstdlib>
#include <spdlog/spdlog.h>

#include "app/GameApp.h"
#include "game/core/Content.h"

namespace {
volatile std::sig_atomic_t g_quitSignals = 0;

// The first SIGINT or SIGTERM asks the game to stop at the next safe point; a second one, sent because that point
// did not come soon enough, ends the process at once. Every store write is committed when its call returns, so
// neither loses what was saved.
void OnQuitSignal(int signal) {
  if (g_quitSignals++ > 0) std::_Exit(128 + signal);
  app::GameApp::RequestQuit();
}
}  // namespace

int main(int argc, char** argv) {
  // First of all: a quit asked for while the options are read or the store loads is kept, not fatal.
  std::signal(SIGINT, OnQuitSignal);
  std::signal(SIGTERM, OnQuitSignal);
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
