/*
 * Drives the settings pop-up through presses on named buttons and checks four places after each
 * one: the stored user values, the listener volume, the sprites and switch animations, and the
 * recorded service calls. Each test sets the stored values first, since the pop-up reads them as
 * it opens, and then opens it through the manager. Clearing or closing the pop-up takes effect
 * with the following Step, so a test that reopens it steps in between. The last two tests put the
 * stand-alone buttons and the click-sound component through the same kind of press.
 */
#include "audio/SoundVolumes.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "tests/ui_screens/ScreensFixture.h"
#include "ui/ExtraSettings.h"
#include "ui/NextGoal.h"
#include "ui/SettingScreen.h"
#include "ui/SoundButton.h"
#include "ui/UIButtonAudioRegister.h"
#include "ui/UIElements.h"
#include "ui/VibratorButton.h"

namespace GGame::test {
namespace {

class SettingsTest : public ScreensTest {
protected:
  // Takes the last child of the Top layer, where the manager has just placed the pop-up. The
  // reference must not be used once the layer has been cleared and a frame has run.
  SettingScreen& Open() {
    ui->ShowSettingScreen();
    return *ui->Top->GetChild(ui->Top->childCount() - 1)->gameObject().GetComponent<SettingScreen>();
  }
  User& user() { return Game::User(); }
};

// Two presses make a full round trip: volume 1 to 0 and back to 1, with the stored flag and the
// sprite following each time.
TEST_F(SettingsTest, SoundSwitchTurnsVolumeAndStoredValueOffAndOn) {
  user().SoundEnable.SetValue(true);
  SettingScreen& screen = Open();
  ASSERT_TRUE(Press(SettingScreen::kSoundButton));
  EXPECT_EQ(volume(), 0.0f);
  EXPECT_FALSE(user().SoundEnable.Value());
  EXPECT_EQ(screen.SoundImage->sprite, screen.SoundOffSprite);
  EXPECT_TRUE(Called("DE_Sound"));

  ASSERT_TRUE(Press(SettingScreen::kSoundButton));
  EXPECT_EQ(volume(), 1.0f);
  EXPECT_TRUE(user().SoundEnable.Value());
  EXPECT_EQ(screen.SoundImage->sprite, screen.SoundOnSprite);
}

// A volume of exactly 0 or 1 tells the switch which way to flip; 0.5 is neither, so the stored
// flag stays. With true stored the press ends at volume 1, with false at 0.
TEST_F(SettingsTest, VolumeBetweenZeroAndOneIsLeftToTheStoredValue) {
  for (const bool stored : {true, false}) {
    SCOPED_TRACE(stored);
    user().SoundEnable.SetValue(stored);
    Open();
    setVolume(0.5f);
    ASSERT_TRUE(Press(SettingScreen::kSoundButton));
    EXPECT_EQ(user().SoundEnable.Value(), stored) << "the press changes nothing";
    EXPECT_EQ(volume(), stored ? 1.0f : 0.0f) << "the display step sets the volume from the stored value";
    // The old pop-up has to be gone before the next pass, or two buttons would share the name that
    // Press looks up.
    UIManager::ClearLayer(ui->Top.Get());
    Step();
  }
}

TEST_F(SettingsTest, VibrationSwitchFlipsTheStoredValue) {
  user().VibratorEnable.SetValue(true);
  SettingScreen& screen = Open();
  ASSERT_TRUE(Press(SettingScreen::kVibratorButton));
  EXPECT_FALSE(user().VibratorEnable.Value());
  EXPECT_EQ(screen.VibratorImage->sprite, screen.VibratorOffSprite);
  EXPECT_TRUE(Called("DE_Vibrate"));
  EXPECT_EQ(screen.VibratorAnim->currentStateName(), SettingScreen::kOffState);
  EXPECT_FLOAT_EQ(screen.VibratorAnim->normalizedTime(), 0.0f) << "a press plays the switch from its start";
}

// The pointer switch and the two volumes: each press is stored at once and read back when the pop-up opens again.
TEST_F(SettingsTest, PointerSwitchAndVolumeStepsAreStoredAndShown) {
  Open();
  // Looks the button up by name on each call, so the same helper also reads the labels of the
  // reopened pop-up.
  auto value = [](const char* button) {
    return eng::ui::FindButton(button)->gameObject().GetComponentInChildren<eng::ui::Text>()->text;
  };
  EXPECT_TRUE(NextGoal::Enabled());
  EXPECT_EQ(value(ExtraSettings::kMusicButton), "60%");
  EXPECT_EQ(value(ExtraSettings::kEffectsButton), "100%");
  ASSERT_TRUE(Press(ExtraSettings::kGoalButton));
  ASSERT_TRUE(Press(ExtraSettings::kMusicButton));
  ASSERT_TRUE(Press(ExtraSettings::kEffectsButton));
  EXPECT_FALSE(NextGoal::Enabled());
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(eng::Prefs().GetInt(NextGoal::kEnableKey, -1), 0);
  // One press is a step of a quarter from the next quarter mark here: 60% goes to 75%, not to 85%.
  EXPECT_FLOAT_EQ(eng::Prefs().GetFloat(SoundVolumes::kMusicKey, -1), 0.75f);
  EXPECT_FLOAT_EQ(eng::Prefs().GetFloat(SoundVolumes::kEffectsKey, -1), 0.0f) << "the loudest steps back to silence";
  UIManager::ClearLayer(ui->Top.Get());
  Step();
  Open();
  EXPECT_EQ(value(ExtraSettings::kMusicButton), "75%");
  EXPECT_EQ(value(ExtraSettings::kEffectsButton), "0%");
}

// Opening jumps the switches to the end of their states, normalized time 1, whereas a press starts
// them at 0. The volume is set to 1 against a stored false to show which of the two wins.
TEST_F(SettingsTest, OpeningShowsStoredStateInItsFinalPose) {
  user().SoundEnable.SetValue(false);
  user().VibratorEnable.SetValue(true);
  setVolume(1.0f);
  SettingScreen& screen = Open();
  EXPECT_EQ(volume(), 0.0f) << "the pop-up applies the stored sound setting";
  EXPECT_EQ(screen.SoundAnim->currentStateName(), SettingScreen::kOffState);
  EXPECT_EQ(screen.VibratorAnim->currentStateName(), SettingScreen::kOnState);
  EXPECT_FLOAT_EQ(screen.SoundAnim->normalizedTime(), 1.0f);
  EXPECT_FLOAT_EQ(screen.VibratorAnim->normalizedTime(), 1.0f);
}

TEST_F(SettingsTest, CloseDestroysThePopupAndRestoresTheTimeScale) {
  Open();
  // Set after opening, so the scale of 1 seen at the end comes from closing.
  eng::Time::setTimeScale(0.0f);
  ASSERT_TRUE(Press(SettingScreen::kCloseButton));
  Step();
  EXPECT_EQ(ui->Top->childCount(), 0);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(SettingsTest, StandAloneButtonsToggleThroughTheirOwnButton) {
  user().SoundEnable.SetValue(true);
  user().VibratorEnable.SetValue(true);
  eng::Transform& layer = *ui->Top;
  auto& sound = MakeButton(layer, "soundButton", Place::At({0.5f, 0.5f}, {0, 300}, {200, 200}), glm::vec4(1), "");
  auto& vibrate = MakeButton(layer, "vibrateButton", Place::At({0.5f, 0.5f}, {0, -300}, {200, 200}), glm::vec4(1), "");
  sound.gameObject().AddComponent<SoundButton>()->img = sound.gameObject().GetComponent<eng::ui::Image>();
  vibrate.gameObject().AddComponent<VibratorButton>();
  // The added components get a frame to start before the first press.
  Step();
  ASSERT_TRUE(Press("soundButton"));
  ASSERT_TRUE(Press("vibrateButton"));
  EXPECT_FALSE(user().SoundEnable.Value());
  EXPECT_EQ(volume(), 0.0f);
  EXPECT_FALSE(user().VibratorEnable.Value());
  EXPECT_FALSE(Called("DE_Sound")) << "only the settings pop-up reports the switch";
}

TEST_F(SettingsTest, AudioRegisterGivesEveryButtonBelowTheClickSoundHiddenOnesIncluded) {
  eng::GameObject& root = Open().gameObject();
  eng::GameObject& vibrate = root.transform().Find("Panel/vibrateRow/vibrate")->gameObject();
  // Hidden before the component is added, so the button must be found while inactive; it is shown
  // again because the test then presses it.
  vibrate.SetActive(false);
  root.AddComponent<UIButtonAudioRegister>();
  Step();
  vibrate.SetActive(true);
  calls.clear();
  ASSERT_TRUE(Press(SettingScreen::kVibratorButton));
  // The recorder formats the volume with std::to_string, which writes six decimals.
  EXPECT_TRUE(Called("sound PopUp 1.000000"));
}

}  // namespace
}  // namespace GGame::test
