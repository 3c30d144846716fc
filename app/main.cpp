#include <csignal>
#include <spdlog/spdlog.h>

#include "app/GameApp.h"
#include "game/core/Content.h"

int main(int argc, char** argv) {
  app::ParseResult parsed = app::ParseOptions(argc, argv);
  if (!parsed.options) return parsed.exitCode;
  if (!parsed.options->contentDir.empty()) GGame::ContentRoot() = parsed.options->contentDir;
  std::signal(SIGINT, [](int) { app::GameApp::RequestQuit(); });
  std::signal(SIGTERM, [](int) { app::GameApp::RequestQuit(); });
  try {
    app::GameApp game(std::move(*parsed.options));
    return game.Run();
  } catch (const std::exception& e) {
    spdlog::critical("the game stopped: {}", e.what());
    return 1;
  }
}
