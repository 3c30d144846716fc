#pragma once
// StandInLinks: the calls the game's layers make upward, for tests that build parts of the game by hand: each call
// is recorded by name (with its number argument, if any), the game's models are fresh ones of its own, and the
// island lookup is whatever the test sets. The whole-game tests use the composition's own links instead.
#include <functional>
#include <string>
#include <vector>

#include "ads/HirePanelState.h"
#include "game/core/AvatarIslands.h"
#include "game/core/AvatarPrefab.h"
#include "game/core/GamePlay.h"
#include "game/core/GuideHint.h"
#include "game/core/HirePanelDoor.h"
#include "game/core/Upgrades.h"
#include "game/crowd/TableLinks.h"
#include "prefabs/GameModels.h"
#include "ui/IslandTravel.h"

namespace GGame::test {

struct StandInLinks final : GameScreens,
                            IslandSetup,
                            GameSound,
                            GameReports,
                            AvatarIslands,
                            GuideHint,
                            HirePanelDoor,
                            IslandTravel,
                            HirePanelState,
                            TableLinks {
  std::vector<std::string> calls;
  GameModels models;
  bool hirePanelOpen = false;
  std::function<eng::Transform*(int)> islandAt;  ///< unset: no island
  Upgrades upgrades;                             ///< a real model; it sells nothing unless a test gives it rules

  GamePlayLinks ForGamePlay() { return {.screens = *this, .islands = *this, .sound = *this, .reports = *this}; }
  AvatarLinks ForAvatar() {
    return {.tutorial = models.tutorial, .hiring = models.hiring, .islands = *this, .upgrades = upgrades};
  }

  // screens
  void ShowSettingScreen() override { Record("ShowSettingScreen"); }
  void ClearTopLayer() override { Record("ClearTopLayer"); }
  void ClearPopupLayer() override { Record("ClearPopupLayer"); }
  void ShowGameUI() override { Record("ShowGameUI"); }
  void ShowHallUI() override { Record("ShowHallUI"); }
  void ShowResultUI() override { Record("ShowResultUI"); }
  void ShowSuccScreen() override { Record("ShowSuccScreen"); }
  void ShowFailUI() override { Record("ShowFailUI"); }
  void OnGameStart() override { Record("OnGameStart"); }
  void HideGameScreen() override { Record("HideGameScreen"); }
  void HideLoadingScreen() override { Record("HideLoadingScreen"); }
  void SetCamera(eng::GameObject*) override { Record("SetCamera"); }
  void SetScreenManagerActive(bool active) override { Record("SetScreenManagerActive", active); }
  // island set-up and travel
  void InitHirePanel(int island) override { Record("InitHirePanel", island); }
  void SetCoinLevel() override { Record("SetCoinLevel"); }
  void ChangeIsland(int island, bool) override { Record("ChangeIsland", island); }
  bool SailTo(int island, bool) override {
    Record("SailTo", island);
    return true;
  }
  eng::Transform* IslandAt(int index) override { return islandAt ? islandAt(index) : nullptr; }
  // sound
  void PlaySound(std::string_view clip, float) override { Record("PlaySound " + std::string(clip)); }
  void VibratorMedium() override { Record("VibratorMedium"); }
  void DeviceVibrate() override { Record("DeviceVibrate"); }
  void SetGlobalVolume(float) override { Record("SetGlobalVolume"); }
  // analytics
  void Entered() override { Record("Entered"); }
  void LevelStarted(int level) override { Record("LevelStarted", level); }
  void LevelFirstStarted(int level) override { Record("LevelFirstStarted", level); }
  void LevelSucceeded(int level) override { Record("LevelSucceeded", level); }
  void SuccessShown(int level, int) override { Record("SuccessShown", level); }
  void LevelFailed(int level) override { Record("LevelFailed", level); }
  void LevelFirstFailed(int level) override { Record("LevelFirstFailed", level); }
  void FailShown(int level) override { Record("FailShown", level); }
  // the joystick's hint and the hiring panel
  void HideGuide1() override { Record("HideGuide1"); }
  void OpenHirePanel() override { Record("OpenHirePanel"); }
  void CloseHirePanel() override { Record("CloseHirePanel"); }
  // money tables
  void PulseCoinIcon(bool collecting) override { Record("PulseCoinIcon", collecting); }
  void CoinToCounter(glm::vec3) override {}
  void TutorialFinished() override { Record("TutorialFinished"); }
  int WithSeasonBonus(int value) override { return value; }
  // banner
  bool IsHirePanelOpen() const override { return hirePanelOpen; }

  /// How many times a call was recorded.
  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call;
    return n;
  }

private:
  void Record(std::string call) { calls.push_back(std::move(call)); }
  void Record(const std::string& call, int value) { calls.push_back(call + " " + std::to_string(value)); }
};

}  // namespace GGame::test
