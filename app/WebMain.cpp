// The web build's entry point. The page (web/shell/index.html) turns its address's parameters into arguments;
// the game lives on the heap for the page's whole life, since the browser runs its frames after main returns.
#include <spdlog/spdlog.h>

#include "app/GameApp.h"

int main(int argc, char** argv) {
  app::ParseResult parsed = app::ParseOptions(argc, argv);
  if (!parsed.options) return parsed.exitCode;
  try {
    auto* game = new app::GameApp(std::move(*parsed.options));
    return game->Run();
  } catch (const std::exception& e) {
    spdlog::critical("the game stopped: {}", e.what());
    return 1;
  }
}
