#pragma once
// GameLinks: the composition's side of every call a layer makes upward. Each caller declares the small interface
// it needs next to itself; the classes here implement them over the running game's components, looked up again
// at each call so a component that is gone (or not built, as in tools) is skipped. One GameLinks lives for the
// whole process; ComposeGame hands its parts to the scenes it registers.
#include "ads/HirePanelState.h"
#include "game/crowd/IslandOpenings.h"
#include "game/crowd/IslandWorkers.h"
#include "game/prefabs/GameAnchorBuilders.h"
#include "game/prefabs/SceneBuilder.h"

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

/// The island manager, the hiring panel and the coin counter: the island set-up.
class IslandGameLink final : public GGame::IslandSetup, public GGame::AvatarIslands {
public:
  void InitHirePanel(int island) override;
  void SetCoinLevel() override;
  void ChangeIsland(int islandIndex, bool back) override;
  bool SailTo(int islandIndex, bool back) override;
  eng::Transform* IslandAt(int index) override;
};

/// The travel pop-up's island switch: a "travel" in the trace, then the island manager's switch.
class TravelLink final : public GGame::IslandTravel {
public:
  void ChangeIsland(int islandIndex, bool back) override;
};

/// The tutorial guide, its line, the game screen's first hint and the hiring panel's guard row.
class TutorialLink final : public GGame::AvatarTutorial,
                           public GGame::HireGuide,
                           public GGame::GuideLine,
                           public GGame::GuideHint {
public:
  void OpenGuardHire() override;
  int GuideIdx() const override;
  void SetGuideIdx(int step) override;
  bool FinishGuide() const override;
  void HideGuideLine() override;
  void HideGuide1() override;
};

/// The HUD's coin icon, the tutorial's guide line and the first island, for the money tables and their VIPs.
class TableLink final : public GGame::TableLinks {
public:
  void PulseCoinIcon(bool collecting) override;
  void CoinToCounter(glm::vec3 world) override;
  void ShowGuideLine() override;
  void UnlockFirstIsland() override;
};

/// The sound manager, the haptics and the listener's volume.
class SoundLink final : public GGame::GameSound {
public:
  void PlaySound(std::string_view clip, float volume) override;
  void VibratorMedium() override;
  void DeviceVibrate() override;
  void SetGlobalVolume(float volume) override;
};

/// Whether the screen manager's hiring panel is up, for the banner.
class HirePanelLink final : public GGame::HirePanelState {
public:
  bool IsHirePanelOpen() const override;
};

struct GameLinks {
  /// The game's model of the islands' openings, which the built buildings, zones, ports and islands share.
  GGame::IslandOpenings openings;
  /// The game's model of the islands' hired workers.
  GGame::IslandWorkers workers;
  ScreenManagerLink screens;
  IslandGameLink islands;
  TravelLink travel;
  TutorialLink tutorial;
  TableLink tables;
  SoundLink sound;
  HirePanelLink hirePanel;

  /// The process's links; they outlive every scene and engine.
  static GameLinks& Process();

  GGame::StartSceneLinks StartScene();
  GGame::AnchorLinks Anchors();
};

/// The desktop ad stand-in shows the game's own art.
void ShowGameArtInHouseAds();

}  // namespace app
