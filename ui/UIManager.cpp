/*
 * Shows and hides the fixed screens and builds the rest from templates, each under the Popup or
 * Top layer. The three state operations set the fixed screens and then empty Popup, so a pop-up
 * for the new state has to be asked for after them. Spawning goes through one function that checks
 * template and layer and traces the event. A static slot holds the manager in charge; a duplicate
 * never enters it.
 */
#include "ui/UIManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/Trace.h"
#include "game/core/GamePlay.h"
#include "ui/FailScreen.h"
#include "ui/GameScreen.h"
#include "ui/HirePanel.h"
#include "ui/InstanceSlot.h"
#include "ui/MainScreen.h"
#include "ui/NextIslandUI.h"
#include "ui/PausedScreen.h"
#include "ui/SuccScreen.h"
#include "ui/TouchPad.h"

namespace GGame {

namespace {
InstanceSlot<UIManager> s_manager;

// A reference that is unset or whose screen is gone is skipped, so callers need no check of their
// own.
template <class T>
void SetShown(const eng::Ref<T>& screen, bool shown) {
  if (T* live = screen.Get()) live->gameObject().SetActive(shown);
}

/// Hides and shows a hint, so its animation plays again.
void Replay(eng::GameObject* hint) {
  if (!hint) return;
  hint->SetActive(false);
  hint->SetActive(true);
}
}  // namespace

UIManager* UIManager::Instance() { return s_manager.Get(); }

void UIManager::Awake() {
  // A duplicate returns before it can take the slot or make its camera outlive the scene.
  if (UIManager* live = Instance(); live && live != this) {
    eng::Destroy(gameObject());
    return;
  }
  s_manager.Set(this);
  if (UICamera) eng::DontDestroyOnLoad(*UICamera);
}

void UIManager::Start() {
  // Destroy only takes effect at the end of the frame, so a rejected duplicate may still get here;
  // it must leave its DebugUI alone.
  if (Instance() != this) return;
  if (DebugUI) eng::Destroy(*DebugUI);
}

void UIManager::OnDestroy() { s_manager.ClearIf(this); }

void UIManager::SetFixedScreens(bool hall, bool game, bool touchPad) {
  SetShown(MainScreen, hall);
  SetShown(GameScreen, game);
  SetShown(TouchPad, touchPad);
}

void UIManager::ShowHallUI() {
  SetFixedScreens(true, false, true);
  ClearLayer(Popup.Get());
}

void UIManager::ShowGameUI() {
  SetFixedScreens(false, true, true);
  ClearLayer(Popup.Get());
  if (MainScreen) MainScreen->NeedClickToStart = false;
}

// Leaves the HUD as it is; ShowFailUI is the one that hides it.
void UIManager::ShowResultUI() {
  SetShown(MainScreen, false);
  SetShown(TouchPad, false);
  ClearLayer(Popup.Get());
}

void UIManager::ShowSuccScreen() {
  if (!SuccScreen::Exists()) Spawn(SuccScreenPrefab, Popup.Get(), "SuccScreenPrefab");
}

void UIManager::ShowFailUI() {
  SetShown(GameScreen, false);
  if (!FailScreen::Exists()) Spawn(FailureScreenPrefab, Popup.Get(), "FailureScreenPrefab");
}

void UIManager::ShowCompleteScreen() { Spawn(CompleteScreenPrefab, Popup.Get(), "CompleteScreenPrefab"); }

void UIManager::ShowReviveScreen() { Spawn(ReviveScreenPrefab, Popup.Get(), "ReviveScreenPrefab"); }

void UIManager::ShowReviveScreen2() { Spawn(ReviveScreen2Prefab, Popup.Get(), "ReviveScreen2Prefab"); }

void UIManager::ShowPausedScreen() {
  if (!PausedScreen::Exists()) Spawn(PausedScreenPrefab, Popup.Get(), "PausedScreenPrefab");
}

eng::GameObject* UIManager::ShowSkinReward() { return Spawn(SkinRewardPrefab, Popup.Get(), "SkinRewardPrefab"); }

void UIManager::ShowNewScore() { Spawn(NewScorePrefab, Popup.Get(), "NewScorePrefab"); }

void UIManager::ShowTutorialScreen() { Spawn(TutorialScreen, Popup.Get(), "TutorialScreen"); }

void UIManager::ShowNextIslandUI(int IslandNum, bool back) {
  if (NextIslandUI::Exists()) return;
  // Spawn returns null when the template or Popup is unset and has already logged that, so the
  // check below stays silent.
  eng::GameObject* root = Spawn(islandUI, Popup.Get(), "islandUI");
  if (!root) return;
  NextIslandUI* popup = root->GetComponentInChildren<NextIslandUI>(true);
  if (!popup) {
    spdlog::error("islandUI built '{}' without a NextIslandUI; the travel pop-up cannot switch islands", root->name);
    return;
  }
  popup->IslandNum = IslandNum;
  popup->back = back;
}

void UIManager::ShowSettingScreen() { Spawn(SettingScreenPrefab, Top.Get(), "SettingScreenPrefab"); }

void UIManager::ShowShopScreen() { Spawn(ShopScreenPrefab, Top.Get(), "ShopScreenPrefab"); }

void UIManager::ShowHirePop() {
  if (!HirePop) return;
  // Icons are refreshed while the panel may still be hidden, so it does not appear with old ones.
  HirePop->ChangeImg();
  HirePop->gameObject().SetActive(true);
}

void UIManager::ShowNoMoney() { Replay(NoMoney.Get()); }

void UIManager::ShowFull() { Replay(Full.Get()); }

void UIManager::SetCamera(eng::GameObject* cam) { m_worldCamera = cam; }

void UIManager::ClearLayer(eng::Transform* layer) {
  if (!layer) return;
  for (eng::Transform* child : layer->children()) {
    // A travel pop-up is ended through its own Cut instead of being destroyed here.
    if (auto* travel = child->gameObject().GetComponent<NextIslandUI>()) travel->Cut();
    else eng::Destroy(child->gameObject());
  }
}

eng::GameObject* UIManager::Spawn(const Prefab& prefab, eng::Transform* layer, const char* what) {
  if (!prefab || !layer) {
    // Names what is missing: with a template but no layer it says "its layer"; with neither, it
    // names the template.
    spdlog::warn("screen manager: {} not shown ({} is not set)", what, prefab ? "its layer" : "the template");
    return nullptr;
  }
  eng::Trace::Event(kScreenEvent, {{"shown", what}});
  return prefab(layer);
}

}  // namespace GGame
