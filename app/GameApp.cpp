/*
 * Runs one game session from start-up to exit status. Run takes the store's lock, prepares the
 * session, opens the trace and display, composes the game and only then steps frames, either
 * through the windowed run or the headless loop here. Both loops end on the same ShouldQuit test,
 * and a quit flag set during start-up is checked between steps. A normal end notifies the engine,
 * lets the session settle the status, then checkpoints the store and closes the trace.
 */
#include "app/GameApp.h"

#include "app/FrameBeat.h"

#include <chrono>
#include <spdlog/spdlog.h>
#include <thread>

#include "app/GameComposition.h"
#include "audio/ActFeedback.h"
#include "debug/TemplateScreens.h"
#include "engine/core/Trace.h"
#include "engine/prefs/PreferenceStore.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/CarelessPlayer.h"
#include "autoplay/ChaosStop.h"
#include "autoplay/IslandBot.h"

namespace app {

namespace {
constexpr float kDebugScreenDelay = 2.0f;  // seconds of game time: the level has loaded and play has begun
}  // namespace

std::atomic<bool> GameApp::quitRequested_{false};

// The store path is read from options_, not the moved-from parameter; this relies on options_
// being declared before storePath_.
GameApp::GameApp(Options options) : options_(std::move(options)), storePath_(StorePath(options_)) {}

GameApp::StoreSession::~StoreSession() {
  // Without the lock this run never installed a store, so there is none to close. The lock itself
  // is released after this body, when the member is destroyed.
  if (lock) eng::SetPrefs(nullptr);
}

void GameApp::RequestQuit() { quitRequested_ = true; }

bool GameApp::QuitWhileStarting() const {
  if (quitRequested_) spdlog::info("quit requested while starting; stopping");
  return quitRequested_;
}

bool GameApp::ShouldQuit() const {
  if (quitRequested_ || session_.ShouldQuit()) return true;
  // Unscaled: the pause screen sets the time scale to 0, and a timed run must still end.
  if (options_.seconds && eng::Time::State().unscaledTime + 1e-9 >= *options_.seconds) return true;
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
      // The deadline advances from the previous deadline, not from now, so a late frame is made
      // up: at 20 ms per frame, a 25 ms step leaves 15 ms for the next.
      next += std::chrono::duration_cast<Clock::duration>(frame);
      std::this_thread::sleep_until(next);
    }
  }
}

bool GameApp::OpenDisplay() {
  // windowed_ stays null here, which is how Run later picks RunFrames.
  if (options_.headless && options_.screenshotPath.empty()) return true;
  std::string error;
  windowed_ = WindowedRun::Open(engine_, options_, error);
  if (!windowed_) spdlog::critical("no window: {}", error);
  return windowed_ != nullptr;
}

void GameApp::StartPlayAids() {
  if (!options_.debugScreen.empty()) debug::OpenTemplateScreenAfter(options_.debugScreen, kDebugScreenDelay);
  if (options_.traceFrames > 0) FrameBeat::Begin(options_.traceFrames);
  GGame::ActFeedback::traced = options_.traceFeedback;
  if (!options_.autoplay) return;
  eng::GameObject* bot = eng::CreateGameObject("AutoPlayer");
  eng::DontDestroyOnLoad(*bot);
  auto* player = bot->AddComponent<GGame::AutoPlayer>();
  player->route.clear();
  player->play = GGame::PlayIslands;
  if (options_.chaos) {
    auto* careless = bot->AddComponent<GGame::CarelessPlayer>();
    careless->Seed(*options_.chaos);
    careless->Without({options_.chaosWithout.begin(), options_.chaosWithout.end()});
  }
  if (const auto aim = GGame::ChaosStop::Parse(options_.chaosStop)) bot->AddComponent<GGame::ChaosStop>()->Set(*aim);
}

bool GameApp::LockStore() {
  std::string error;
  store_.lock = eng::StoreLock::Take(storePath_, error);
  if (!store_.lock) spdlog::critical("{}", error);
  return store_.lock.has_value();
}

int GameApp::Run() {
  if (!LockStore()) return 1;
  if (!session_.Prepare(options_)) return 2;
  if (!options_.tracePath.empty() && !eng::Trace::Open(options_.tracePath)) return 1;
  if (!OpenDisplay()) return 1;
  const auto stopRequested = [] { return quitRequested_.load(); };
  // ComposeGame also returns true when a stop request cut it short, so the quit check must follow
  // before anything uses the game.
  if (!ComposeGame(engine_, options_, stopRequested, &*store_.lock)) return 1;
  if (QuitWhileStarting()) return 0;
  StartPlayAids();
  if (const int refused = session_.Start(engine_, options_)) return refused;
  int status = 0;
  if (windowed_) status = windowed_->Run([this] { return ShouldQuit(); });
  else RunFrames();
  engine_.RaiseApplicationQuit();
  status = session_.Finish(status);
  // Comes after the quit notice and Finish, so preferences written by either are included.
  eng::Prefs().Checkpoint();
  eng::Trace::Event("quit", {{"frames", eng::Time::frameCount()}});
  eng::Trace::Close();
  return status;
}

}  // namespace app
