#include "app/GameComposition.h"

#include <chrono>
#include <filesystem>
#include <spdlog/spdlog.h>
#include <vector>

#include "ads/AdsAnalyticsBoot.h"
#include "app/GameLinks.h"
#include "app/PlatformStore.h"
#include "audio/ActFeedback.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefsPath.h"
#include "engine/prefs/StoreLock.h"
#include "framework/utils/RandomTools.h"
#include "game/core/GamePlay.h"
#include "game/core/IslandLayout.h"
#include "game/core/JoyStick.h"
#include "game/core/LevelTable.h"
#include "game/core/PlayerController.h"
#include "game/core/Progression.h"
#include "game/core/Season.h"
#include "game/core/WelcomeBackPay.h"
#include "game/crowd/BusStop.h"
#include "game/crowd/MoneyTable.h"
#include "game/crowd/WorkerRules.h"
#include "prefabs/GameAnchorBuilders.h"
#include "prefabs/SceneBuilder.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "game/rooms/WoodenRoomEnter.h"
#include "ui/NextIslandUI.h"

namespace app {

namespace {

constexpr const char* kAnalyticsFile = "analytics.jsonl";

void SeedGenerators(const Options& options) {
  const uint64_t seed =
      options.seed ? *options.seed : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  eng::Random::InitState(seed);
  GGame::RandomTools::InitState(static_cast<uint32_t>(seed));
  // An explicit seed also replaces the controller's clock seed, so a seeded run replays.
  GGame::GamePlay::seedOverride = options.seed;
  spdlog::info("Crowd Isles {} starting (seed {})", CROWD_VERSION, seed);
}

// The store is installed before anything reads the profile. Without the lock another copy may share the file,
// so it is only read.
void OpenStore(const Options& options, const eng::StoreLock* lock) {
  auto store = lock && !lock->Held() ? OpenUnguardedStore(StorePath(options), lock->Problem())
                                     : OpenPlatformStore(StorePath(options));
  if (const std::string notice = store->RecoveryNotice(); !notice.empty()) spdlog::warn("{}", notice);
  eng::SetPrefs(std::move(store));
}

// The island layouts and their rules, the level table, the small rule files and the theme; false after logging.
// Nothing here reads the profile, so a content error leaves the store untouched.
bool LoadContent(GGame::SceneContent& content, std::optional<GGame::Progression>& rules,
                 std::optional<GGame::SeasonRules>& season) {
  GGame::ContentError error;
  auto layouts = GGame::LoadAllIslandLayouts(error);
  rules = layouts ? GGame::ReadProgression(*layouts, error) : std::nullopt;
  if (!rules) {
    spdlog::critical("content error: {}", error.Message());
    return false;
  }
  std::string tableError;
  if (!GameTable::LoadLevelTable(GGame::GamePlay::kLevelTablePath, &tableError)) {
    spdlog::critical("content error: {}", tableError);
    return false;
  }
  auto welcome = GGame::ReadWelcomeBackRules(error);
  season = welcome ? GGame::ReadSeasonRules(error) : std::nullopt;
  if (!welcome || !season) {
    spdlog::critical("content error: {}", error.Message());
    return false;
  }
  GGame::UseWelcomeBackRules(*welcome);
  auto upgrades = GGame::ReadUpgradeRules(error);
  if (!upgrades) {
    spdlog::critical("content error: {}", error.Message());
    return false;
  }
  GameLinks::Process().upgrades.UseRules(std::move(*upgrades));
  auto workers = GGame::ReadWorkerRules(error);
  if (!workers) {
    spdlog::critical("content error: {}", error.Message());
    return false;
  }
  GGame::UseWorkerRules(*workers);
  content.layouts = std::move(*layouts);
  content.shop = GGame::ShopAssets::FromContent();
  content.anchorBuilders = GGame::GameAnchorBuilders(GameLinks::Process().Anchors());
  // A theme entry it cannot use keeps its built-in value; the game still looks complete.
  std::vector<std::string> problems;
  if (!content.theme.Load(GGame::UITheme::DefaultPath(), problems))
    spdlog::warn("interface theme {} unreadable; using the built-in look", GGame::UITheme::DefaultPath());
  for (const std::string& problem : problems) spdlog::warn("interface theme: {}", problem);
  return true;
}

// Advertising and analytics; after the start-up scene is active.
void StartServices(const Options& options) {
  GGame::AdsAnalyticsOptions services{.settingsPath = options.settingsPath,
                                      .remoteConfigPath = options.remoteConfigPath,
                                      .country = options.country,
                                      .analyticsPath = AnalyticsPathFor(StorePath(options).string())};
  std::string error;
  if (!GGame::AdsAnalyticsBoot(services, GameLinks::Process().hirePanel, error)) spdlog::warn("{}", error);
  ShowGameArtInHouseAds();
}

}  // namespace

std::filesystem::path StorePath(const Options& options) {
  return options.prefsPath.empty() ? eng::DefaultPrefsPath() : std::filesystem::path(options.prefsPath);
}

std::string AnalyticsPathFor(const std::string& prefsPath) {
  return (std::filesystem::path(prefsPath).parent_path() / kAnalyticsFile).string();
}

bool ComposeGame(eng::Engine& engine, const Options& options, const std::function<bool()>& stopRequested,
                 const eng::StoreLock* lock) {
  const auto stop = [&stopRequested] { return stopRequested && stopRequested(); };
  SeedGenerators(options);
  GGame::ActFeedback::Connect();   // what the player hears and feels of the game's acts
  GameLinks::Process().NewGame();  // before the content: its anchor builders hand the models in
  GGame::SceneContent content;  // assigned member by member: GCC 12 misreads the theme's strings in a designated init
  std::optional<GGame::Progression> rules;
  std::optional<GGame::SeasonRules> season;
  if (!LoadContent(content, rules, season)) return false;
  if (stop()) return true;
  OpenStore(options, lock);
  // The profile is loaded once, from the store just installed, whatever an earlier session in this process left.
  GGame::StartWithRules(std::move(*rules));
  GameLinks::Process().wallet.Use(GGame::Game::User());
  GameLinks::Process().season.Load(*season);
  if (stop()) return true;
  GGame::RegisterScenes(engine.scenes, std::move(content), GameLinks::Process().StartScene());
  engine.scenes.LoadScene(GGame::kStartSceneName);
  engine.scenes.ProcessPending();
  if (stop()) return true;
  StartServices(options);
  return true;
}

}  // namespace app
