#pragma once
// A headless game with the real interface: the controller, the canvas built from the shipped theme, and links
// that record what the screens ask of the audio, analytics and ad layers.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameLinks.h"
#include "engine/audio/AudioEngine.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiAutomation.h"
#include "game/core/GamePlay.h"
#include "game/core/Progression.h"
#include "game/meta/ShopAssets.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "tests/engine/EngineFixture.h"
#include "tests/game/StandInLinks.h"
#include "tests/ui_screens/SilentScreenServices.h"
#include "ui/InterfaceBuilder.h"
#include "ui/UIManager.h"

namespace GGame::test {

class ScreensTest : public eng::test::EngineTest {
protected:
  std::vector<std::string> calls;  ///< screen services called, in order, with their arguments
  bool interstitialGate = true;
  std::optional<bool> videoEarned;  ///< unset: no rewarded video plays; set: one plays and is earned or not

  /// Records what the screens ask of the audio, analytics and ad layers.
  class Recorder : public SilentScreenServices {
  public:
    explicit Recorder(ScreensTest& test) : test_(test) {}
    void PlayButtonSound() override { Record("button sound"); }
    void PlaySound(std::string_view clip, float v) override {
      Record("sound " + std::string(clip) + " " + std::to_string(v));
    }
    void DE_Sound() override { Record("DE_Sound"); }
    void DE_Vibrate() override { Record("DE_Vibrate"); }
    void PE_ResetClick(int level) override { Record("PE_ResetClick " + std::to_string(level)); }
    bool CanPlayInterstitial(int) override { return test_.interstitialGate; }
    void ShowInterstitial(AdCallback done) override {
      Record("interstitial");
      done(true, false, Advertiser::AdMob);
    }
    void PlayedInterstitialAds(int level) override { Record("played " + std::to_string(level)); }
    void ShowRewardedVideo(AdCallback done, AdPlacement p) override {
      if (!test_.videoEarned) return SilentScreenServices::ShowRewardedVideo(std::move(done), p);
      Record(std::string("rewarded ") + AdPlacementName(p));
      done(true, *test_.videoEarned, Advertiser::AdMob);
    }
    void SetLastRewardVideoLevel(int level) override { Record("last video " + std::to_string(level)); }

  private:
    void Record(std::string what) { test_.calls.push_back(std::move(what)); }
    ScreensTest& test_;
  };
  Recorder recorder{*this};
  ScreenServices::Override recording{recorder};

  test::StandInLinks stand;  ///< the island game and sound; the screen manager is the game's own
  GamePlay* game = nullptr;
  ShopAssets shop = ShopAssets::FromContent();  ///< what the game's shop screen shows
  UIManager* ui = nullptr;

  void SetUp() override {
    eng::SetPrefs(std::make_unique<eng::MemoryPreferenceStore>());
    Game::User().SetIslands(ProfileIslands(Rules()));  // the shipped islands, which the hall lists
    Game::User().FinishGuide.SetValue(true);           // keeps the controller from wiping the store
    engine.scenes.Register(GamePlay::kLevelSceneName, [](eng::Scene&) {});
    game = eng::CreateGameObject("GamePlay")
               ->AddComponent<GamePlay>(GamePlayLinks{.screens = app::GameLinks::Process().screens,
                                                      .islands = stand,
                                                      .sound = stand,
                                                      .reports = app::GameLinks::Process().reports});
    UITheme theme;
    std::vector<std::string> problems;
    theme.Load(UITheme::DefaultPath(), problems);
    ui = &BuildInterface(nullptr, theme,
                         {.game = *game,
                          .shop = shop,
                          .hiring = stand.models.hiring,
                          .hireDoor = stand,
                          .workers = app::GameLinks::Process().workers});
    eng::DontDestroyOnLoad(ui->gameObject());
    Step();
    ui->LoadingScreen->SetActive(false);  // as the controller does once the level has loaded
    game->EnterGameState();
    calls.clear();
  }
  // The scenes go before the stand-in models their views observe.
  void TearDown() override { engine.scenes.Shutdown(); }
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
