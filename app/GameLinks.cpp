#include "app/GameLinks.h"

#include <string>

#include "audio/ActFeedback.h"
#include "audio/AudioManager.h"
#include "audio/Vibrator.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Trace.h"
#include "game/core/GamePlay.h"
#include "game/core/PlayerController.h"
#include "game/crowd/HirePop.h"
#include "game/economy/CoinUI.h"
#include "game/economy/GuideManager.h"
#include "game/economy/Island.h"
#include "game/economy/IslandMan.h"
#include "game/economy/TravelGate.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "platform/HouseAd.h"
#include "ui/GameScreen.h"
#include "ui/IslandBanner.h"
#include "ui/SpriteArt.h"
#include "ui/UIManager.h"

namespace app {
namespace {

template <class Operation>
void OnScreens(Operation operation) {
  if (GGame::UIManager* screens = GGame::UIManager::Instance()) operation(*screens);
}

}  // namespace

// --- screens

void ScreenManagerLink::ShowSettingScreen() {
  OnScreens([](GGame::UIManager& m) { m.ShowSettingScreen(); });
}
void ScreenManagerLink::ClearTopLayer() {
  OnScreens([](GGame::UIManager& m) { GGame::UIManager::ClearLayer(m.Top.Get()); });
}
void ScreenManagerLink::ClearPopupLayer() {
  OnScreens([](GGame::UIManager& m) { GGame::UIManager::ClearLayer(m.Popup.Get()); });
}
void ScreenManagerLink::ShowGameUI() {
  OnScreens([](GGame::UIManager& m) { m.ShowGameUI(); });
}
void ScreenManagerLink::ShowHallUI() {
  OnScreens([](GGame::UIManager& m) { m.ShowHallUI(); });
}
void ScreenManagerLink::ShowResultUI() {
  OnScreens([](GGame::UIManager& m) { m.ShowResultUI(); });
}
void ScreenManagerLink::ShowSuccScreen() {
  OnScreens([](GGame::UIManager& m) { m.ShowSuccScreen(); });
}
void ScreenManagerLink::ShowFailUI() {
  OnScreens([](GGame::UIManager& m) { m.ShowFailUI(); });
}
void ScreenManagerLink::OnGameStart() {
  OnScreens([](GGame::UIManager& m) {
    if (m.GameScreen) m.GameScreen->OnGameStart();
  });
}
void ScreenManagerLink::HideGameScreen() {
  OnScreens([](GGame::UIManager& m) {
    if (m.GameScreen) m.GameScreen->Hide();
  });
}
void ScreenManagerLink::HideLoadingScreen() {
  OnScreens([](GGame::UIManager& m) {
    if (m.LoadingScreen) m.LoadingScreen->SetActive(false);
  });
}
void ScreenManagerLink::SetCamera(eng::GameObject* camera) {
  OnScreens([camera](GGame::UIManager& m) { m.SetCamera(camera); });
}
void ScreenManagerLink::SetScreenManagerActive(bool active) {
  OnScreens([active](GGame::UIManager& m) { m.gameObject().SetActive(active); });
}

// --- islands

void IslandGameLink::InitHirePanel(int island) {
  if (GGame::HirePop* panel = GGame::HirePop::Current()) panel->Init(island);
}
void IslandGameLink::SetCoinLevel() {
  if (GGame::CoinUI* counter = GGame::CoinUI::Hud()) counter->SetLevel();
}
void IslandGameLink::ChangeIsland(int islandIndex, bool back) {
  if (GGame::IslandMan* islands = GGame::IslandMan::Current()) islands->ChangeIsland(islandIndex, back);
}
bool IslandGameLink::SailTo(int islandIndex, bool back) {
  GGame::GamePlay* game = GGame::GamePlay::Instance();
  return game && game->player && GGame::TravelGate::Travel(islandIndex, back, *game->player);
}
eng::Transform* IslandGameLink::IslandAt(int index) {
  GGame::IslandMan* islands = GGame::IslandMan::Current();
  GGame::Island* island = islands ? islands->At(index) : nullptr;
  return island ? &island->transform() : nullptr;
}

void TravelLink::ChangeIsland(int islandIndex, bool back) {
  eng::Trace::Event("travel", {{"island", islandIndex + 1}, {"back", back}});
  GGame::ActFeedback::Play(GGame::Act::Sail);
  if (GGame::IslandMan* islands = GGame::IslandMan::Current()) islands->ChangeIsland(islandIndex, back);
  if (GGame::IslandBanner* banner = GGame::IslandBanner::Current(); banner && !back)
    banner->AnnounceCurrency(islandIndex + 1);
}

// --- tutorial

void TutorialLink::OpenGuardHire() {
  if (GGame::HirePop* panel = GGame::HirePop::Current()) {
    panel->ismax = false;
    panel->InitGruad();
  }
}
int TutorialLink::GuideIdx() const {
  const GGame::GuideManager* guide = GGame::GuideManager::Current();
  return guide ? guide->GuideIdx : 0;
}
void TutorialLink::SetGuideIdx(int step) {
  if (GGame::GuideManager* guide = GGame::GuideManager::Current()) guide->SetGuideIdx(step);
}
bool TutorialLink::FinishGuide() const { return GGame::Game::User().FinishGuide.Value(); }
void TutorialLink::HideGuideLine() {
  if (GGame::GuideManager* guide = GGame::GuideManager::Current()) guide->ShowLine(false);
}
void TutorialLink::HideGuide1() {
  OnScreens([](GGame::UIManager& m) {
    if (m.GameScreen && m.GameScreen->Guide1) m.GameScreen->Guide1->SetActive(false);
  });
}

// --- sound and haptics

void SoundLink::PlaySound(std::string_view clip, float volume) {
  if (GGame::AudioManager* audio = GGame::AudioManager::Instance()) audio->PlaySound(std::string(clip), volume);
}
void SoundLink::VibratorMedium() { GGame::Vibrator::VibratorMedium(); }
void SoundLink::DeviceVibrate() { GGame::Vibrator::Vibrate(); }
void SoundLink::SetGlobalVolume(float volume) { eng::AudioListener::setVolume(volume); }

// --- banner

bool HirePanelLink::IsHirePanelOpen() const {
  GGame::UIManager* screens = GGame::UIManager::Instance();
  return screens && screens->HirePop && screens->HirePop->gameObject().activeInHierarchy();
}

// --- the whole

GameLinks& GameLinks::Process() {
  static GameLinks links;
  return links;
}

GGame::StartSceneLinks GameLinks::StartScene() {
  return {.game = {.screens = screens, .islands = islands, .sound = sound},
          .avatar = {.tutorial = tutorial, .islands = islands},
          .hint = tutorial,
          .economy = {.hireGuide = tutorial, .travel = travel, .openings = openings, .workers = workers}};
}

void TableLink::PulseCoinIcon(bool collecting) {
  if (GGame::CoinUI* counter = GGame::CoinUI::Hud()) counter->PulseIcon(collecting);
}
void TableLink::CoinToCounter(glm::vec3 world) {
  if (GGame::CoinUI* counter = GGame::CoinUI::Hud()) counter->FlyCoinFrom(world);
}
void TableLink::ShowGuideLine() {
  if (GGame::GuideManager* guide = GGame::GuideManager::Current()) guide->ShowLine(true);
}
void TableLink::UnlockFirstIsland() {
  GGame::IslandMan* islands = GGame::IslandMan::Current();
  if (GGame::Island* first = islands ? islands->At(0) : nullptr) first->Unlock();
}

GGame::AnchorLinks GameLinks::Anchors() {
  return {.openings = openings, .hireGuide = tutorial, .guideLine = tutorial, .tables = tables};
}

void ShowGameArtInHouseAds() {
  platform::SetHouseAd({.art = [](glm::vec2 size) { return GGame::MakeSprite("house_ad", size); }});
}

}  // namespace app
