#pragma once
// GamePlay: the game controller. It survives every scene load, owns the game state, loads the level scene
// "GamePlay", sets up the current island on its first frame and runs the result routines. Main thread only.
//
// Start-up order: creation (profile read; a full store wipe while "FinishGuide" is false) -> first frame (island
// index = "LevelNum" - 1 set up) -> Launch: 0.5 s and two frames -> ResetGame + EnterGameState -> level scene
// loaded, two frames -> loading cover hidden -> 0.3 s -> IsStageReady.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameConfig.h"
#include "game/core/GameReports.h"
#include "game/core/GameScreens.h"
#include "game/core/GameSound.h"
#include "game/core/IslandSetup.h"
#include "game/core/LevelTable.h"
#include "game/core/Prefab.h"

namespace GGame {

class PlayerController;
class IslandMan;
class Launch;

enum class GameState { Hall = 0, Gaming = 1, Result = 2 };

/// What the controller calls upward: the screens, the island game's first-frame set-up, sound and haptics, and
/// the analytics.
struct GamePlayLinks {
  GameScreens& screens;
  IslandSetup& islands;
  GameSound& sound;
  GameReports& reports;
};

class GamePlay : public eng::Behaviour {
public:
  static constexpr const char* MainSceneName = "Main";
  static constexpr const char* kLevelSceneName = "GamePlay";
  static constexpr const char* kLevelTablePath = "Table/LevelTable_LevelDatas_a";
  static constexpr const char* kResetRoutine = "ResetGame";
  static constexpr float kSettleSeconds = 0.3f;
  static constexpr int kNoTouch = -1000;
  static constexpr const char* kMainCameraTag = "MainCamera";

  /// When set (a --seed run), creation seeds the generator with it instead of the clock's milliseconds.
  static inline std::optional<uint64_t> seedOverride;

  explicit GamePlay(const GamePlayLinks& links) : links(links) {}

  /// The living controller, or null.
  static GamePlay* Instance();
  /// False for a second copy, which destroys itself at creation.
  bool IsTheInstance() const { return isInstance_; }

  // --- scene references
  eng::Ref<PlayerController> player;
  eng::Ref<IslandMan> islandMan;
  eng::Ref<eng::Transform> GameCamera;  ///< billboards face it
  Prefab Bullet;
  std::vector<eng::Ref<eng::GameObject>> ObjsDontDestroy;
  eng::Ref<eng::GameObject> FPSCounter;
  eng::Ref<Launch> startUp;          ///< the start-up component, removed once the level scene is up
  GameConfig* gameConfig = nullptr;  ///< set in the scene; published as GameConfig::Instance
  const GamePlayLinks links;

  // --- state
  GameState gameState = GameState::Hall;
  bool IsStageReady = false;
  int CurrentLevel = 0;
  int m_score = 0;
  float m_progress = 0;
  bool IsNewRecord = false;
  bool IsLevelFirstFail = false;
  int ResetCount = 0;
  int CoinCollected = 0;
  GameTable::LevelData LevelData;  ///< the table's row of CurrentLevel, from each reset on
  GameTable::LevelTable_LevelDatas LevelDatas, LevelDatasA, LevelDatasB;
  bool CanPlayInt = true;
  bool IsSkipping = false;
  int FinishMultiplier = 1;
  bool m_isPressed = false;
  int m_touchId = kNoTouch;
  glm::vec2 m_lastTouchPos{0.0f};
  bool IsHolding = false;
  bool m_startGame = false;
  bool HasOpenMouse = false;
  bool m_sceneLoaded = false;
  bool m_ShowSkinReward = false;
  bool isRestart = false;

  int Score() const { return m_score; }
  float Progress() const { return m_progress; }
  bool IsGameState() const { return gameState == GameState::Gaming; }
  bool IsPlaying() const { return gameState == GameState::Hall || gameState == GameState::Gaming; }

  // --- operations
  void ResetGame(bool isHall);
  void EnterGameState();
  /// The playing state again as it was, without a new start (nothing counted or reported).
  void ReturnToGame();
  void EnterHallState();
  void EnterResultState(bool isSucc);
  void Play();
  void NextLevel();
  void Restart();
  void Revive();
  void GameSuccess();
  void GameFail();
  void ShowCoinReward();
  void CloseCoinReward();
  void ShowSkinReward();
  void CloseSkinReward();
  void ShowSkinShop();
  void CloseSkinShop();
  void OnResetGame() { m_startGame = false; }
  /// Camera shake belongs to the camera; these stay for callers of the template.
  void Shake() {}
  void Shake(glm::vec3, glm::vec3) {}

  // --- pointer events forwarded by the touch pad
  void OnPointerDown(int pointerId, glm::vec2 position);
  void OnPointerUp(int pointerId, glm::vec2 position);
  void OnDrag(int pointerId, glm::vec2 position);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

private:
  eng::Routine ResetRoutine();
  eng::Routine SuccessRoutine();
  eng::Routine FailRoutine();
  void LoadProfile();
  void OnSceneLoaded(eng::Scene& scene, eng::LoadSceneMode mode);
  void OnSceneUnloaded(eng::Scene& scene);
  void CountPlay();

  int loadedSub_ = 0;
  int unloadedSub_ = 0;
  bool isInstance_ = false;
};

}  // namespace GGame
