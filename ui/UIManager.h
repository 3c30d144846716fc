#pragma once
// UIManager: the one screen manager, a component on the interface canvas.
//
// It owns two layers that spawned screens go into (Top: full-screen overlays such as settings and shop; Popup:
// results, rewards, the travel pop-up) and the fixed screens that are only shown and hidden (hall, HUD, hiring
// panel, touch pad, loading cover, no-money hint). The controller calls a Show* operation on every change of game
// state; each of ShowHallUI / ShowGameUI / ShowResultUI empties Popup. Top is emptied only by the controller.
//
// A second manager (say in a newly loaded scene) destroys its own object when it wakes; the first stays in charge.
// Spawning uses the templates below; an unset template spawns nothing and logs once per call.
#include <string>

#include "engine/core/Behaviour.h"
#include "game/core/Prefab.h"

namespace GGame {

class GameScreen;
class GuideScreen;
class HirePanel;
class MainScreen;
class NextIslandUI;
class TouchPad;

class UIManager : public eng::Behaviour {
public:
  /// Trace event for every screen spawned into a layer ("shown": the template's name).
  static constexpr const char* kScreenEvent = "screen";
  Prefab CoinUi;  ///< coin counter copied into Popup by the coin fly
  /// The live screen manager, or null.
  static UIManager* Instance();
  eng::Ref<eng::Transform> Top;              ///< parent of the settings and shop overlays
  eng::Ref<eng::Transform> Popup;            ///< parent of every spawned pop-up
  eng::Ref<eng::Transform> ScoreTipRoot;     ///< parent for score tips; unused
  eng::Ref<GGame::MainScreen> MainScreen;    ///< the hall
  eng::Ref<HirePanel> HirePop;               ///< the hiring panel
  eng::Ref<GGame::GameScreen> GameScreen;    ///< the in-game HUD
  eng::Ref<GGame::GuideScreen> GuideScreen;  ///< the tutorial screen
  eng::Ref<GGame::TouchPad> TouchPad;        ///< full-screen touch surface
  eng::Ref<eng::GameObject> LoadingScreen;   ///< cover shown while the game scene loads; the controller hides it
  eng::Ref<eng::GameObject> NoMoney;         ///< the no-money hint, whose animation plays when it is shown
  eng::Ref<eng::GameObject> Full;            ///< the hint that every place for a hired unit is taken
  eng::Ref<eng::GameObject> DebugUI;         ///< destroyed when the manager first becomes active
  Prefab TutorialScreen;
  Prefab SuccScreenPrefab;
  Prefab islandUI;  ///< must build a NextIslandUI
  Prefab FailureScreenPrefab;
  Prefab CompleteScreenPrefab;
  Prefab ReviveScreenPrefab;
  Prefab ReviveScreen2Prefab;  ///< the revive offer with a number countdown
  Prefab PausedScreenPrefab;
  Prefab SkinRewardPrefab;
  Prefab SettingScreenPrefab;
  Prefab ShopScreenPrefab;
  Prefab ScoreTipPrefab;  ///< unused
  Prefab NewScorePrefab;
  eng::Ref<eng::GameObject> UICamera;  ///< interface camera object, kept alive across scene loads

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // --- state screens (each empties Popup)
  void ShowHallUI();
  void ShowGameUI();
  void ShowResultUI();

  // --- pop-ups; the singleton ones do nothing while a copy exists
  void ShowSuccScreen();
  void ShowFailUI();
  void ShowCompleteScreen();
  void ShowReviveScreen();
  void ShowReviveScreen2();
  void ShowPausedScreen();
  /// The spawned pop-up's root, or null when the template is unset.
  eng::GameObject* ShowSkinReward();
  void ShowNewScore();
  void ShowTutorialScreen();
  /// While a travel pop-up exists the new values are dropped.
  void ShowNextIslandUI(int IslandNum, bool back);

  // --- overlays in Top (a new copy on every call)
  void ShowSettingScreen();
  void ShowShopScreen();

  // --- fixed screens
  /// Refreshes the hiring panel's icons, then shows it.
  void ShowHirePop();
  /// Replays the no-money hint by hiding and showing its object.
  void ShowNoMoney();
  /// Replays the hint that the avatar has no free place for another unit.
  void ShowFull();
  /// Makes cam (the object of the level scene's main camera) the world camera of the manager's canvas.
  void SetCamera(eng::GameObject* cam);
  /// The camera last handed to SetCamera, or null once it was destroyed.
  eng::GameObject* WorldCamera() const { return m_worldCamera.Get(); }

  /// Destroys every child of a layer (at the end of the frame, like every destroy).
  static void ClearLayer(eng::Transform* layer);

  // Kept for the template's callers; they do nothing.
  void SetScore(int) {}
  void SetProgresss(float) {}
  void ResetGameScreen(int, float, int) {}

private:
  /// Builds a template under a layer; null (and a log line) when the template or the layer is missing.
  eng::GameObject* Spawn(const Prefab& prefab, eng::Transform* layer, const char* what);
  void SetFixedScreens(bool hall, bool game, bool touchPad);

  eng::Ref<eng::GameObject> m_worldCamera;  // lives in the level scene; refreshed by the controller after each load
};

}  // namespace GGame
