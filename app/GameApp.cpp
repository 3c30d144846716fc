#include "app/GameApp.h"

#include "app/FrameBeat.h"

#include <chrono>
#include <spdlog/spdlog.h>
#include <thread>

#include "ads/AdsAnalyticsBoot.h"
#include "ads/AdsGameLinks.h"
#include "debug/TemplateScreens.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/prefs/PrefsPath.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "framework/utils/RandomTools.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/CarelessPlayer.h"
#include "game/autoplay/IslandBot.h"
#include "game/core/GamePlay.h"
#include "game/core/IslandLayout.h"
#include "game/core/LevelTable.h"
#include "game/core/SceneBuilder.h"

namespace app {

namespace {
constexpr float kDebugScreenDelay = 2.0f;  // seconds of game time: the level has loaded and play has begun
}  // namespace

std::atomic<bool> GameApp::quitRequested_{false};

GameApp::GameApp(Options options) : options_(std::move(options)) {}

void GameApp::RequestQuit() { quitRequested_ = true; }

bool GameApp::ShouldQuit() const {
  if (quitRequested_ || session_.ShouldQuit()) return true;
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

bool GameApp::OpenDisplay() {
  if (options_.headless && options_.screenshotPath.empty()) return true;
  std::string error;
  windowed_ = WindowedRun::Open(engine_, options_, error);
  if (!windowed_) spdlog::critical("no window: {}", error);
  return windowed_ != nullptr;
}

void GameApp::StartServices() {
  GGame::AdsAnalyticsOptions services{.settingsPath = options_.settingsPath,
                                      .remoteConfigPath = options_.remoteConfigPath,
                                      .country = options_.country};
  std::string error;
  if (!GGame::AdsAnalyticsBoot(services, error)) spdlog::warn("{}", error);
  GGame::LinkAdsToGame();
  if (!options_.debugScreen.empty()) debug::OpenTemplateScreenAfter(options_.debugScreen, kDebugScreenDelay);
  if (options_.traceFrames > 0) FrameBeat::Begin(options_.traceFrames);
  if (!options_.autoplay) return;
  eng::GameObject* bot = eng::CreateGameObject("AutoPlayer");
  eng::DontDestroyOnLoad(*bot);
  auto* player = bot->AddComponent<GGame::AutoPlayer>();
  player->route.clear();
  player->play = GGame::PlayIslands;
  if (options_.chaos) bot->AddComponent<GGame::CarelessPlayer>()->Seed(*options_.chaos);
}

void GameApp::OpenStore() {
  const std::filesystem::path path = options_.prefsPath.empty() ? eng::DefaultPrefsPath() : std::filesystem::path(options_.prefsPath);
  auto store = std::make_unique<eng::SqlitePreferenceStore>(path);
  if (const std::string notice = store->RecoveryNotice(); !notice.empty()) spdlog::warn("{}", notice);
  eng::SetPrefs(std::move(store));
}

bool GameApp::LoadContent() {
  GGame::ContentError error;
  auto layouts = GGame::LoadAllIslandLayouts(error);
  if (!layouts) {
    spdlog::critical("content error: {}", error.Message());
    return false;
  }
  std::string tableError;
  if (!GameTable::LoadLevelTable(GGame::GamePlay::kLevelTablePath, &tableError)) {
    spdlog::critical("content error: {}", tableError);
    return false;
  }
  GGame::SceneContent content;  // assigned member by member: GCC 12 misreads the theme's strings in a designated init
  content.layouts = std::move(*layouts);
  content.anchorBuilders = GGame::DefaultAnchorBuilders();
  // A theme entry it cannot use keeps its built-in value; the game still looks complete.
  std::vector<std::string> problems;
  if (!content.theme.Load(GGame::UITheme::DefaultPath(), problems))
    spdlog::warn("interface theme {} unreadable; using the built-in look", GGame::UITheme::DefaultPath());
  for (const std::string& problem : problems) spdlog::warn("interface theme: {}", problem);
  GGame::RegisterScenes(engine_.scenes, std::move(content));
  return true;
}

int GameApp::Run() {
  if (!session_.Prepare(options_)) return 2;
  if (!LoadContent()) return 1;
  if (!options_.tracePath.empty() && !eng::Trace::Open(options_.tracePath)) return 1;
  const uint64_t seed =
      options_.seed ? *options_.seed : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  eng::Random::InitState(seed);
  GGame::RandomTools::InitState(static_cast<uint32_t>(seed));
  // An explicit seed also replaces the controller's clock seed, so a seeded run replays.
  if (options_.seed) GGame::GamePlay::seedOverride = seed;
  spdlog::info("Crowd Isles {} starting (seed {})", CROWD_VERSION, seed);
  OpenStore();
  if (!OpenDisplay()) return 1;
  engine_.scenes.LoadScene(GGame::kStartSceneName);
  engine_.scenes.ProcessPending();
  StartServices();
  if (const int refused = session_.Start(engine_, options_)) return refused;
  int status = 0;
  if (windowed_)
    status = windowed_->Run([this] { return ShouldQuit(); });
  else
    RunFrames();
  engine_.RaiseApplicationQuit();
  status = session_.Finish(status);
  eng::Prefs().Checkpoint();
  eng::Trace::Event("quit", {{"frames", eng::Time::frameCount()}});
  eng::Trace::Close();
  return status;
}

}  // namespace app
