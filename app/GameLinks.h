#pragma once
// GameLinks: the composition's side of every call a layer makes upward. Each caller declares the small interface
// it needs next to itself; the classes here implement them over the running game's components, looked up again
// at each call so a component that is gone (or not built, as in tools) is skipped. One GameLinks lives for the
// whole process; ComposeGame hands its parts to the scenes it registers.
#include <optional>

#include "ads/HirePanelState.h"
#include "game/core/Season.h"
#include "game/core/Upgrades.h"
#include "game/crowd/IslandOpenings.h"
#include "game/crowd/IslandWorkers.h"
#include "prefabs/GameAnchorBuilders.h"
#include "prefabs/SceneBuilder.h"
#include "game/profile/Wallet.h"

namespace app {

/// The screen manager as the controller sees it.
class ScreenManagerLink final : public GGame::GameScreens {
public:
  void ShowSettingScreen() override;
  void ClearTopLayer() override;
  void ClearPopupLayer() override;
  void ShowGameUI() override;
  void ShowHallUI() override;
  void ShowResultUI() override;
  void ShowSuccScreen() override;
  void ShowFailUI() override;
  void OnGameStart() override;
  void HideGameScreen() override;
  void HideLoadingScreen() override;
  void SetCamera(eng::GameObject* camera) override;
  void SetScreenManagerActive(bool active) override;
};

/// The island manager, the game's hiring and the coin counter: the island set-up.
class IslandGameLink final : public GGame::IslandSetup, public GGame::AvatarIslands {
public:
  /// models: the composed game's (set before any scene is built).
  explicit IslandGameLink(std::optional<GGame::GameModels>& models) : models_(models) {}

  void InitHirePanel(int island) override;
  void SetCoinLevel() override;
  void ChangeIsland(int islandIndex, bool back) override;
  bool SailTo(int islandIndex, bool back) override;
  eng::Transform* IslandAt(int index) override;

private:
  GGame::Hiring& Hiring() const;

  std::optional<GGame::GameModels>& models_;
};

/// The travel pop-up's island switch: a "travel" in the trace, then the island manager's switch.
class TravelLink final : public GGame::IslandTravel {
public:
  void ChangeIsland(int islandIndex, bool back) override;
};

/// The game screen's first hint, for the joystick.
class GuideHintLink final : public GGame::GuideHint {
public:
  void HideGuide1() override;
};

/// The HUD's coin icon, the ads and the first island, for the money tables and their VIPs.
class TableLink final : public GGame::TableLinks {
public:
  explicit TableLink(GGame::Season& season) : season_(season) {}
  void PulseCoinIcon(bool collecting) override;
  void CoinToCounter(glm::vec3 world) override;
  void TutorialFinished() override;
  int WithSeasonBonus(int value) override;

private:
  GGame::Season& season_;
};

/// The sound manager, the haptics and the listener's volume.
class SoundLink final : public GGame::GameSound {
public:
  void PlaySound(std::string_view clip, float volume) override;
  void VibratorMedium() override;
  void DeviceVibrate() override;
  void SetGlobalVolume(float volume) override;
};

/// The analytics wrapper, for the controller's level reports.
class ReportsLink final : public GGame::GameReports {
public:
  void Entered() override;
  void LevelStarted(int level) override;
  void LevelFirstStarted(int level) override;
  void LevelSucceeded(int level) override;
  void SuccessShown(int level, int resets) override;
  void LevelFailed(int level) override;
  void LevelFirstFailed(int level) override;
  void FailShown(int level) override;
};

/// The screen manager's hiring panel: whether it is up, for the banner; shown and hidden for the hiring spot and
/// the panel's close button, the banner ad making way while it is up.
class HirePanelLink final : public GGame::HirePanelState, public GGame::HirePanelDoor {
public:
  bool IsHirePanelOpen() const override;
  void OpenHirePanel() override;
  void CloseHirePanel() override;
};

struct GameLinks {
  /// The composed game's tutorial and hiring, made afresh by NewGame.
  std::optional<GGame::GameModels> models;
  /// The game's model of the islands' openings, which the built buildings, zones, ports and islands share.
  GGame::IslandOpenings openings;
  /// A started season builds the world again (RestartWorld).
  GameLinks();

  GGame::Season season;
  ScreenManagerLink screens;
  IslandGameLink islands{models};
  TravelLink travel;
  GuideHintLink guideHint;
  TableLink tables{season};
  SoundLink sound;
  ReportsLink reports;
  HirePanelLink hirePanel;
  /// The islands' cash; ComposeGame gives it the session's profile once it is loaded.
  GGame::Wallet wallet;
  /// The upgrade board's state: the game's own model, kept here so every scene built reads the same one (its rules
  /// are the content's, given by ComposeGame).
  GGame::Upgrades upgrades;
  /// The game's model of the islands' hired workers; they are paid from the wallet.
  GGame::IslandWorkers workers{wallet};

  /// The process's links; they outlive every scene and engine.
  static GameLinks& Process();

  /// Fresh models for a game about to be composed; the links below hand them in.
  GGame::GameModels& NewGame();

  GGame::StartSceneLinks StartScene();
  GGame::AnchorLinks Anchors();
};

/// The desktop ad stand-in shows the game's own art.
void ShowGameArtInHouseAds();

}  // namespace app
