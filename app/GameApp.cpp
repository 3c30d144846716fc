#include "app/GameApp.h"

#include <chrono>
#include <spdlog/spdlog.h>
#include <thread>

#include "engine/core/Random.h"
#include "engine/core/Trace.h"

namespace app {

std::atomic<bool> GameApp::quitRequested_{false};

GameApp::GameApp(Options options) : options_(std::move(options)) {}

void GameApp::RequestQuit() { quitRequested_ = true; }

bool GameApp::ShouldQuit() const {
  if (quitRequested_) return true;
  if (options_.seconds && eng::Time::timeAsDouble() + 1e-9 >= *options_.seconds) return true;
  if (options_.frames && eng::Time::frameCount() >= *options_.frames) return true;
  return false;
}

void GameApp::RunFrames() {
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration<double>(options_.frameTime);
  auto next = Clock::now();
  while (!ShouldQuit()) {
    engine_.loop.Step(static_cast<float>(options_.frameTime));
    if (!options_.fast) {  // real time: keep the frame rate, never spin
      next += std::chrono::duration_cast<Clock::duration>(frame);
      std::this_thread::sleep_until(next);
    }
  }
}

int GameApp::Run() {
  if (!options_.tracePath.empty() && !eng::Trace::Open(options_.tracePath)) return 1;
  const uint64_t seed =
      options_.seed ? *options_.seed : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  eng::Random::InitState(seed);
  spdlog::info("Crowd Isles {} starting (seed {})", CROWD_VERSION, seed);
  RunFrames();
  engine_.RaiseApplicationQuit();
  eng::Trace::Event("quit", {{"frames", eng::Time::frameCount()}});
  eng::Trace::Close();
  return 0;
}

}  // namespace app
