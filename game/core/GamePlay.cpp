/*
 * Runs the game's life from start-up to result screen as one persistent object whose state
 * outlasts level scene loads. Awake claims the single instance and prepares the profile, random
 * seed and level table; Start then sets up the island the profile points at. Play pairs ResetGame,
 * which clears the run and starts the coroutine that loads the level scene, with EnterGameState,
 * which counts and reports the start. The result methods move gameState to Result first, which
 * blocks a second result, and leave the delayed screens to coroutines. The coroutines wait on
 * flags set elsewhere: m_sceneLoaded by the scene event, m_ShowSkinReward by the reward methods.
 */
#include "game/core/GamePlay.h"

#include <chrono>
#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/Launch.h"
#include "game/core/PlayerController.h"
#include "game/core/Progression.h"
#include "game/profile/Game.h"
#include "game/profile/SkinManager.h"
#include "game/profile/User.h"

namespace GGame {
namespace {

eng::Ref<GamePlay> s_instance;

constexpr float kSuccessDelay = 0.5f;
constexpr float kFailDelay = 1.2f;
constexpr const char* kVictorySound = "victory_2";

// The player's settings, by the kind of entry they are stored as. They are not tutorial progress, so the wipe of
// an unfinished tutorial keeps them.
struct KeptSetting {
  const char* key;
  // Picks the typed getter and setter, so a value is read and written back as the kind it was
  // stored as.
  bool isFloat;
};
constexpr KeptSetting kKeptSettings[] = {{"SoundEnable", false},
                                         {"VibratorEnable", false},
                                         {"NextGoalEnable", false},
                                         {"MusicVolume", true},
                                         {"EffectsVolume", true}};

// An unfinished tutorial starts over from a clean store, every other component's keys included; the settings
// present are written back in the same commit.
void RestartTutorial() {
  eng::PreferenceStore& store = eng::Prefs();
  // Declared before the first change so that its scope covers the wipe and the writes after it.
  eng::PreferenceTransaction together(store);
  std::vector<std::pair<KeptSetting, float>> kept;
  for (const KeptSetting& setting : kKeptSettings) {
    // An absent key is skipped, not saved as 0, so after the wipe it is still absent and its
    // default can apply.
    if (!store.HasKey(setting.key)) continue;
    kept.emplace_back(setting,
                      setting.isFloat ? store.GetFloat(setting.key) : static_cast<float>(store.GetInt(setting.key)));
  }
  store.DeleteAll();
  for (const auto& [setting, value] : kept) {
    if (setting.isFloat) store.SetFloat(setting.key, value);
    else store.SetInt(setting.key, static_cast<int>(value));
  }
}

// Yields only the millisecond part of the clock, 0 to 999: a time of 1234567 ms gives 567.
// Unseeded runs therefore start from one of 1000 seeds.
uint64_t ClockMilliseconds() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}

}  // namespace

GamePlay* GamePlay::Instance() { return s_instance.Get(); }

void GamePlay::Awake() {
  // A second copy leaves before isInstance_ is set. OnEnable, OnDisable and Start test that flag,
  // so the copy neither subscribes to scene events nor sets up the island.
  if (s_instance && s_instance.Get() != this) {
    eng::Destroy(gameObject());
    return;
  }
  isInstance_ = true;
  s_instance = this;
  // ResetRoutine loads the level with LoadSceneMode::Single, which replaces the current scene;
  // without this the controller would go with it, in the middle of its own coroutine.
  eng::DontDestroyOnLoad(gameObject());
  for (auto& kept : ObjsDontDestroy)
    if (kept) eng::DontDestroyOnLoad(*kept);
  gameState = GameState::Hall;
  IsStageReady = false;
  LoadProfile();
  if (gameConfig) GameConfig::Instance = gameConfig;
}

void GamePlay::LoadProfile() {
  User& user = Game::User();
  if (!user.FinishGuide.Value()) {
    // A damaged flag must not wipe a game that its openings show to be past the tutorial.
    if (!OpenedBeyondFirstIsland()) {
      RestartTutorial();
      user.Init();  // every default stored again
    } else {
      spdlog::warn("profile: {} was 0 but the openings show the tutorial was finished; repaired",
                   user.FinishGuide.Name);
      user.FinishGuide.SetValue(true);
    }
  }
  // The override makes a run's random sequence repeatable.
  eng::Random::InitState(seedOverride ? *seedOverride : ClockMilliseconds());
  Game::SkinManager();
  // If the table fails to load, LevelDatasA keeps its previous contents, and ResetRoutine then
  // finds no row in an empty table.
  if (auto table = GameTable::LoadLevelTable(kLevelTablePath)) LevelDatasA = std::move(*table);
  links.sound.SetGlobalVolume(user.SoundEnable.Value() ? 1.0f : 0.0f);
}

void GamePlay::OnEnable() {
  if (!isInstance_) return;
  auto& scenes = eng::Engine::Current().scenes;
  // The handlers capture this, so the returned ids are kept for OnDisable to remove them; a
  // handler left behind would call into a destroyed controller.
  loadedSub_ = scenes.sceneLoaded.Add([this](eng::Scene& s, eng::LoadSceneMode m) { OnSceneLoaded(s, m); });
  unloadedSub_ = scenes.sceneUnloaded.Add([this](eng::Scene& s) { OnSceneUnloaded(s); });
}

void GamePlay::OnDisable() {
  if (!isInstance_) return;
  auto& scenes = eng::Engine::Current().scenes;
  scenes.sceneLoaded.Remove(loadedSub_);
  scenes.sceneUnloaded.Remove(unloadedSub_);
}

void GamePlay::OnDestroy() {
  // Only the registered controller clears the reference; the destruction of a duplicate must not
  // unregister the living one.
  if (s_instance.Get() == this) s_instance = nullptr;
}

void GamePlay::OnSceneLoaded(eng::Scene& scene, eng::LoadSceneMode) {
  // Matches by prefix, so a scene whose name merely begins with "GamePlay" also ends the wait in
  // ResetRoutine.
  if (scene.name().starts_with(kLevelSceneName)) m_sceneLoaded = true;
}

void GamePlay::OnSceneUnloaded(eng::Scene& scene) {
  if (scene.name() == "Skin") links.screens.SetScreenManagerActive(true);
}

void GamePlay::Start() {
  if (!isInstance_) return;
  if (FPSCounter) eng::Destroy(*FPSCounter);
  User& user = Game::User();
  CurrentLevel = user.LevelNum();
  // The settings screen applies the stored sound setting while it exists; it is gone at the end of this frame.
  links.screens.ShowSettingScreen();
  links.screens.ClearTopLayer();
  // Levels count from 1 and islands from 0: LevelNum 3 sets up island index 2.
  const int island = user.LevelNum() - 1;
  links.islands.InitHirePanel(island);
  links.islands.SetCoinLevel();
  links.islands.ChangeIsland(island, false);
  if (player) player->Clear(island);
  links.reports.Entered();
  eng::Trace::Event("start", {{"island", user.LevelNum()}, {"finishGuide", user.FinishGuide.Value()}});
}

// --- game states

void GamePlay::ResetGame(bool) {
  m_score = 0;
  IsStageReady = false;
  m_isPressed = false;
  m_touchId = kNoTouch;
  IsHolding = false;
  eng::Time::setTimeScale(1);
  CoinCollected = 0;
  IsSkipping = false;
  m_startGame = false;
  HasOpenMouse = false;
  // Read afresh from the profile, which is why NextLevel is just Play: the level changes only if
  // LevelNum was moved on beforehand.
  CurrentLevel = Game::User().LevelNum();
  FinishMultiplier = 1;
  m_progress = 0;
  StartRoutine(ResetRoutine());
}

eng::Routine GamePlay::ResetRoutine() {
  LevelDatas = LevelDatasA;
  // The row of the level now played (the island): the reward pop-ups read it.
  LevelData = {};
  // With no matching row LevelData stays default-constructed; if several rows share the LevelID,
  // the last one wins.
  for (const GameTable::LevelData& row : LevelDatas.LevelDatas)
    if (row.LevelID == CurrentLevel) LevelData = row;
  // Cleared before the load is requested, since a value left true by the previous level would end
  // the wait below at once.
  m_sceneLoaded = false;
  eng::Engine::Current().scenes.LoadScene(kLevelSceneName, eng::LoadSceneMode::Single);
  while (!m_sceneLoaded) co_await eng::NextFrame();
  links.screens.SetCamera(eng::Engine::Current().FindWithTag(kMainCameraTag));
  isRestart = false;
  co_await eng::NextFrame();
  co_await eng::NextFrame();
  if (Launch* launch = startUp.Get()) eng::Destroy(launch->gameObject());  // null: it already closed
  links.screens.OnGameStart();
  links.screens.HideLoadingScreen();
  co_await eng::Wait(kSettleSeconds);
  // Opens the touch input: OnPointerDown ignores presses until this is set, so nobody steers while
  // the level is still being set up.
  IsStageReady = true;
  eng::Trace::Event("ready");
}

void GamePlay::ReturnToGame() {
  gameState = GameState::Gaming;
  links.screens.ShowGameUI();
  eng::Time::setTimeScale(1);
}

void GamePlay::EnterGameState() {
  ReturnToGame();
  User& user = Game::User();
  user.CurrentPlayCount += 1;
  const int level = CurrentLevel;
  links.reports.LevelStarted(level);
  // The first start of a level is reported once.
  if (CurrentLevel == user.LevelNum() && user.LevelPlayNew.Value() != CurrentLevel) {
    // LevelPlayNew remembers the last level reported as new. Starting level 4 with 3 stored
    // reports it and stores 4; replaying level 4 then sends only LevelStarted.
    user.LevelPlayNew.SetValue(CurrentLevel);
    links.reports.LevelFirstStarted(level);
  }
}

void GamePlay::EnterHallState() {
  links.screens.ShowHallUI();
  gameState = GameState::Hall;
  eng::Time::setTimeScale(1);
}

void GamePlay::EnterResultState(bool) {
  // Done before the early return, so a finger still down is dropped even when the result state was
  // already entered.
  m_isPressed = false;
  if (gameState == GameState::Result) return;
  gameState = GameState::Result;
  IsNewRecord = false;
  User& user = Game::User();
  // The comparison is strict: with a best of 10, a score of 10 is no record and 11 is.
  if (user.BestScore.Value() < m_score) {
    user.BestScore.SetValue(m_score);
    IsNewRecord = true;
  }
  links.screens.ShowResultUI();
}

void GamePlay::CountPlay() {
  User& user = Game::User();
  user.PlayCount.SetValue(user.PlayCount.Value() + 1);
}

void GamePlay::GameSuccess() {
  // Must be tested before EnterResultState, which sets Result itself; this keeps a repeated or
  // late call from vibrating, counting and reporting the play again.
  if (gameState == GameState::Result) return;
  EnterResultState(false);
  links.sound.VibratorMedium();
  CountPlay();
  links.reports.LevelSucceeded(CurrentLevel);
  StartRoutine(SuccessRoutine());
}

// Waits 0.5 s, then for as long as a skin reward is open, so the success screen does not appear
// until CloseSkinReward clears the flag. ResetCount is reported before it is zeroed.
eng::Routine GamePlay::SuccessRoutine() {
  co_await eng::Wait(kSuccessDelay);
  while (m_ShowSkinReward) co_await eng::NextFrame();
  links.screens.HideGameScreen();
  links.sound.PlaySound(kVictorySound, 1.0f);
  links.screens.ShowSuccScreen();
  links.reports.SuccessShown(CurrentLevel, ResetCount);
  ResetCount = 0;
  spdlog::info("Pass Level :{}", CurrentLevel);
}

void GamePlay::GameFail() {
  if (gameState == GameState::Result) return;
  EnterResultState(false);
  links.sound.DeviceVibrate();
  CountPlay();
  const int level = CurrentLevel;
  links.reports.LevelFailed(level);
  User& user = Game::User();
  // Works like the first-start check: true only on the profile's current level, and only until
  // LevelFailNew holds that level.
  IsLevelFirstFail = CurrentLevel == user.LevelNum() && user.LevelFailNew.Value() != CurrentLevel;
  if (IsLevelFirstFail) {
    user.LevelFailNew.SetValue(CurrentLevel);
    links.reports.LevelFirstFailed(level);
  }
  StartRoutine(FailRoutine());
  // Stays set until ResetRoutine has loaded the level scene again.
  isRestart = true;
}

eng::Routine GamePlay::FailRoutine() {
  co_await eng::NextFrame();
  co_await eng::Wait(kFailDelay);
  links.screens.ShowFailUI();
  links.reports.FailShown(CurrentLevel);
}

void GamePlay::Play() {
  ResetGame(false);
  EnterGameState();
}

void GamePlay::NextLevel() { Play(); }

void GamePlay::Restart() {
  links.screens.ClearPopupLayer();
  Play();
}

// Skips ResetGame, so the score and the loaded scene carry on, yet it still counts and reports as
// another start, unlike ReturnToGame.
void GamePlay::Revive() { EnterGameState(); }

// --- reward scenes and the shop

void GamePlay::ShowCoinReward() {
  // Loaded additively so the level scene stays underneath; the screen manager is switched off
  // until the matching close method turns it back on.
  eng::Engine::Current().scenes.LoadScene("CoinReward", eng::LoadSceneMode::Additive);
  links.screens.SetScreenManagerActive(false);
}

void GamePlay::CloseCoinReward() {
  // The screens come back first because Play shows the game UI through them.
  links.screens.SetScreenManagerActive(true);
  eng::Engine::Current().scenes.UnloadScene("CoinReward");
  Play();
}

void GamePlay::ShowSkinReward() {
  eng::Engine::Current().scenes.LoadScene("SkinReward", eng::LoadSceneMode::Additive);
  links.screens.SetScreenManagerActive(false);
  m_ShowSkinReward = true;
}

void GamePlay::CloseSkinReward() {
  links.screens.SetScreenManagerActive(true);
  eng::Engine::Current().scenes.UnloadScene("SkinReward");
  // Releases SuccessRoutine if it is waiting; unlike CloseCoinReward, closing this scene does not
  // start a new play.
  m_ShowSkinReward = false;
}

void GamePlay::ShowSkinShop() { eng::Engine::Current().scenes.LoadScene(1, eng::LoadSceneMode::Single); }

void GamePlay::CloseSkinShop() { Restart(); }

// --- pointer

void GamePlay::OnPointerDown(int pointerId, glm::vec2 position) {
  // The first pointer owns the press. While pointer 0 is down, pointer 1 is refused here, and its
  // drags and release fail the id checks below.
  if (m_isPressed || !IsStageReady || gameState != GameState::Gaming) return;
  m_touchId = pointerId;
  m_isPressed = true;
  m_startGame = true;
  HasOpenMouse = true;
  m_lastTouchPos = position;
}

void GamePlay::OnPointerUp(int pointerId, glm::vec2 position) {
  if (!m_isPressed || pointerId != m_touchId) return;
  m_isPressed = false;
  IsHolding = false;
  m_lastTouchPos = position;
}

void GamePlay::OnDrag(int pointerId, glm::vec2 position) {
  // m_touchId keeps its old value after a release, so the id alone does not prove that the press
  // is still active.
  if (m_isPressed && pointerId == m_touchId) m_lastTouchPos = position;
}

}  // namespace GGame
