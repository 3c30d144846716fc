#pragma once
// A headless game with the real interface: the controller, the canvas built from the shipped theme, and links
// that record what the screens ask of the audio, analytics and ad layers.
#include <memory>
#include <string>
#include <vector>

#include "app/GameLinks.h"
#include "engine/audio/AudioEngine.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiAutomation.h"
#include "game/core/GamePlay.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "tests/engine/EngineFixture.h"
#include "tests/game/StandInLinks.h"
#include "ui/InterfaceBuilder.h"
#include "ui/ScreenLinks.h"
#include "ui/UIManager.h"

namespace GGame::test {

class ScreensTest : public eng::test::EngineTest {
protected:
  std::vector<std::string> calls;  ///< links called, in order, with their arguments
  bool interstitialGate = true;
  test::StandInLinks stand;  ///< the island game and sound; the screen manager is the game's own
  GamePlay* game = nullptr;
  UIManager* ui = nullptr;

  void SetUp() override {
    eng::SetPrefs(std::make_unique<eng::MemoryPreferenceStore>());
    Game::User().FinishGuide.SetValue(true);  // keeps the controller from wiping the store
    LinkRecorder();
    engine.scenes.Register(GamePlay::kLevelSceneName, [](eng::Scene&) {});
    game = eng::CreateGameObject("GamePlay")
               ->AddComponent<GamePlay>(
                   GamePlayLinks{.screens = app::GameLinks::Process().screens, .islands = stand, .sound = stand});
    UITheme theme;
    std::vector<std::string> problems;
    theme.Load(UITheme::DefaultPath(), problems);
    ui = &BuildInterface(nullptr, theme);
    eng::DontDestroyOnLoad(ui->gameObject());
    Step();
    ui->LoadingScreen->SetActive(false);  // as the controller does once the level has loaded
    game->EnterGameState();
    calls.clear();
  }
  void TearDown() override { ScreenLinks::Current() = {}; }

  void LinkRecorder() {
    ScreenLinks& links = ScreenLinks::Current();
    links = {};
    auto record = [this](std::string what) { calls.push_back(std::move(what)); };
    links.PlayButtonSound = [record] { record("button sound"); };
    links.PlaySound = [record](std::string_view clip, float v) {
      record("sound " + std::string(clip) + " " + std::to_string(v));
    };
    links.DE_Sound = [record] { record("DE_Sound"); };
    links.DE_Vibrate = [record] { record("DE_Vibrate"); };
    links.PE_ResetClick = [record](int level) { record("PE_ResetClick " + std::to_string(level)); };
    links.CanPlayInterstitial = [this](int) { return interstitialGate; };
    links.ShowInterstitial = [record](ScreenLinks::InterstitialDone done) {
      record("interstitial");
      done(true, false, Advertiser::AdMob);
    };
    links.PlayedInterstitialAds = [record](int level) { record("played " + std::to_string(level)); };
    links.SetLastRewardVideoLevel = [record](int level) { record("last video " + std::to_string(level)); };
  }
  bool Called(const std::string& what) const { return std::find(calls.begin(), calls.end(), what) != calls.end(); }
  static float volume() { return eng::AudioListener::volume(); }
  static void setVolume(float v) { eng::AudioListener::setVolume(v); }
  bool Press(const std::string& name) { return eng::ui::PressButton(name); }
  bool Shown(const eng::GameObject* object) const { return object && object->activeInHierarchy(); }
  size_t PopupCount() const { return ui->Popup->childCount(); }
  /// Puts a plain object into a layer, as a spawned pop-up would be.
  void SpawnInto(eng::Transform& layer) { eng::CreateGameObject("spawned", &layer); }
};

}  // namespace GGame::test
