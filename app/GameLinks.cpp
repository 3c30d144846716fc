/*
 * Passes calls from the game's layers on to whichever component carries them out at that moment:
 * screens, islands, sound, ads and analytics. Most links hold no state and reach singletons; the
 * island and table links keep a reference to state inside GameLinks. GameLinks owns the shared
 * models and hands them, with the links, to the scene builders. NewGame has to run before
 * StartScene or Anchors, because both dereference the models it creates.
 */
#include "app/GameLinks.h"

#include <cassert>
#include <string>

#include "ads/Ads.h"
#include "ads/BannerAd.h"
#include "analytics/GAWrapper.h"
#include "audio/ActFeedback.h"
#include "audio/AudioManager.h"
#include "audio/Vibrator.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Trace.h"
#include "engine/core/Wired.h"
#include "game/core/GamePlay.h"
#include "game/core/PlayerController.h"
#include "game/economy/CoinUI.h"
#include "game/economy/Island.h"
#include "game/economy/IslandMan.h"
#include "game/economy/TravelGate.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "platform/HouseAd.h"
#include "ui/GameScreen.h"
#include "ui/HirePanel.h"
#include "ui/IslandBanner.h"
#include "ui/SpriteArt.h"
#include "ui/UIManager.h"

namespace app {
namespace {

// Runs the operation on the current screen manager, or does nothing when there is none. Only the
// manager itself is checked here; an operation that goes on to one of its screens has to test that
// pointer too.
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
  // The raw pointer is captured by value and used before this call returns, so the lambda adds no
  // lifetime demand on the camera.
  OnScreens([camera](GGame::UIManager& m) { m.SetCamera(camera); });
}
void ScreenManagerLink::SetScreenManagerActive(bool active) {
  OnScreens([active](GGame::UIManager& m) { m.gameObject().SetActive(active); });
}

// --- islands

GGame::Hiring& IslandGameLink::Hiring() const {
  // The assert is gone in NDEBUG builds, where reading an empty optional is undefined, so NewGame
  // must come first. The member refers to the optional and not to its content, so after another
  // NewGame this returns the new game's hiring.
  assert(models_ && "the game is composed before its islands are set up");
  return models_->hiring;
}
void IslandGameLink::InitHirePanel(int island) { Hiring().SelectIsland(island); }
void IslandGameLink::SetCoinLevel() {
  if (GGame::CoinUI* counter = GGame::CoinUI::Hud()) counter->SetLevel();
}
void IslandGameLink::ChangeIsland(int islandIndex, bool back) {
  if (GGame::IslandMan* islands = GGame::IslandMan::Current()) islands->ChangeIsland(islandIndex, back);
}
bool IslandGameLink::SailTo(int islandIndex, bool back) {
  GGame::GamePlay* game = GGame::GamePlay::Instance();
  // The tests short-circuit: without a game or a player the answer is false, and Hiring() with its
  // assert is not reached.
  return game && game->player && GGame::TravelGate::Travel(islandIndex, back, *game->player, Hiring());
}
eng::Transform* IslandGameLink::IslandAt(int index) {
  GGame::IslandMan* islands = GGame::IslandMan::Current();
  // A missing manager and an index that yields no island both end as a null transform, which the
  // caller has to expect.
  GGame::Island* island = islands ? islands->At(index) : nullptr;
  return island ? &island->transform() : nullptr;
}

void TravelLink::ChangeIsland(int islandIndex, bool back) {
  // The trace counts islands from one while the code counts from zero, so index 0 is written as
  // island 1.
  eng::Trace::Event("travel", {{"island", islandIndex + 1}, {"back", back}});
  GGame::ActFeedback::Play(GGame::Act::Sail);
  if (GGame::IslandMan* islands = GGame::IslandMan::Current()) islands->ChangeIsland(islandIndex, back);
  // The banner speaks only on the way out, not on the way back, and takes the one-based number:
  // index 2 announces 3.
  if (GGame::IslandBanner* banner = GGame::IslandBanner::Current(); banner && !back)
    banner->AnnounceCurrency(islandIndex + 1);
}

// --- tutorial

void GuideHintLink::HideGuide1() {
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
// Goes straight to the engine's listener, so it takes effect even when no AudioManager exists.
void SoundLink::SetGlobalVolume(float volume) { eng::AudioListener::setVolume(volume); }

// --- analytics

namespace {
// The analytics wrapper keeps itself alive across loads; without it (tools) the reports go nowhere.
template <class Report>
void Analytics(Report report) {
  if (GGame::GAWrapper* ga = GGame::GAWrapper::Instance()) report(*ga);
}
}  // namespace

void ReportsLink::Entered() {
  Analytics([](GGame::GAWrapper& ga) { ga.DE_Enter(); });
}
void ReportsLink::LevelStarted(int level) {
  // One start feeds two separate reports, the progression event and the count of starts.
  Analytics([level](GGame::GAWrapper& ga) {
    ga.OnProgressionStart(level);
    ga.PE_StartGameTimes(level);
  });
}
// Nothing here remembers whether the level was started before; the caller decides what counts as
// first, and a repeated call reports again.
void ReportsLink::LevelFirstStarted(int level) {
  Analytics([level](GGame::GAWrapper& ga) { ga.PE_StartGamePeople(level); });
}
void ReportsLink::LevelSucceeded(int level) {
  Analytics([level](GGame::GAWrapper& ga) { ga.PE_CompleteGamePeople(level); });
}
void ReportsLink::SuccessShown(int level, int resets) {
  Analytics([level, resets](GGame::GAWrapper& ga) {
    ga.OnProgressionComplete(level);
    ga.PE_ResetClickCount(level, resets);
  });
}
void ReportsLink::LevelFailed(int level) {
  Analytics([level](GGame::GAWrapper& ga) { ga.PE_FailGameTimes(level); });
}
void ReportsLink::LevelFirstFailed(int level) {
  Analytics([level](GGame::GAWrapper& ga) { ga.PE_FailGamePeople(level); });
}
void ReportsLink::FailShown(int level) {
  Analytics([level](GGame::GAWrapper& ga) { ga.OnProgressionFailScore(level); });
}

// --- banner

bool HirePanelLink::IsHirePanelOpen() const {
  GGame::UIManager* screens = GGame::UIManager::Instance();
  // No manager or no panel counts as closed.
  return screens && screens->HirePop && screens->HirePop->gameObject().activeInHierarchy();
}
void HirePanelLink::OpenHirePanel() {
  // Hiding the banner does not depend on the screens: it happens even when no manager is there to
  // show the panel.
  if (GGame::Ads* ads = GGame::Ads::Instance()) ads->HideBanner();
  OnScreens([](GGame::UIManager& m) { m.ShowHirePop(); });
}
void HirePanelLink::CloseHirePanel() {
  OnScreens([](GGame::UIManager& m) {
    if (m.HirePop) m.HirePop->gameObject().SetActive(false);
  });
  // Comes after the panel is switched off, so a banner that asks IsHirePanelOpen from here on is
  // no longer told that this panel is up.
  if (GGame::BannerAd* banner = GGame::BannerAd::Instance()) banner->Require();
}

// --- the whole

GameLinks::GameLinks() {
  // The listener is added once per GameLinks and captures nothing; the value passed with the
  // change is ignored.
  season.changed.Add([](int) { GGame::RestartWorld(); });
}

GameLinks& GameLinks::Process() {
  // Built on the first call and kept until the process exits. Season, wallet, openings, upgrades
  // and workers are therefore the same objects for each game composed in this process; only the
  // models are replaced, by NewGame.
  static GameLinks links;
  return links;
}

// emplace destroys the previous game's models before it builds the new ones, so nothing may still
// be working with the old ones when this is called.
GGame::GameModels& GameLinks::NewGame() { return models.emplace(); }

GGame::StartSceneLinks GameLinks::StartScene() {
  // The one islands link fills two places because it implements both the set-up interface and the
  // avatar's. The models are dereferenced here without an assert.
  return {.game = {.screens = screens, .islands = islands, .sound = sound, .reports = reports},
          .avatar = {.tutorial = models->tutorial, .hiring = models->hiring, .islands = islands, .upgrades = upgrades},
          .hint = guideHint,
          .economy = {.models = *models,
                      .hireDoor = hirePanel,
                      .travel = travel,
                      .openings = openings,
                      .wallet = wallet,
                      .workers = workers},
          .season = season};
}

void TableLink::PulseCoinIcon(bool collecting) {
  if (GGame::CoinUI* counter = GGame::CoinUI::Hud()) counter->PulseIcon(collecting);
}
void TableLink::CoinToCounter(glm::vec3 world) {
  if (GGame::CoinUI* counter = GGame::CoinUI::Hud()) counter->FlyCoinFrom(world);
}
void TableLink::TutorialFinished() {
  if (GGame::Ads* ads = GGame::Ads::Instance()) ads->InitControl();  // null: a tool runs without ads
  // The tables stand on the islands, so the island manager and the first island are there.
  GGame::IslandMan* islands = GGame::IslandMan::Current();
  // Without a manager the pointer is null as well, so both cases go through the same check, and
  // Unlock runs only when it passes.
  GGame::Island* first = islands ? islands->At(0) : nullptr;
  if (eng::Wired(first != nullptr, "the tutorial ended without the first island")) first->Unlock();
}

int TableLink::WithSeasonBonus(int value) { return season_.Paid(value); }

GGame::AnchorLinks GameLinks::Anchors() {
  // Hands out the same openings, models, wallet and upgrades as StartScene, so what an anchor's
  // building changes is seen by the rest of the scene.
  return {.openings = openings,
          .models = *models,
          .hireDoor = hirePanel,
          .tables = tables,
          .wallet = wallet,
          .upgrades = upgrades};
}

void ShowGameArtInHouseAds() {
  // The callback captures nothing, so it can be kept for any length of time; a sprite is made on
  // each request, at the size asked for.
  platform::SetHouseAd({.art = [](glm::vec2 size) { return GGame::MakeSprite("house_ad", size); }});
}

}  // namespace app
