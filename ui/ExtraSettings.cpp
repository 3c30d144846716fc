/*
 * Each click handler changes one stored setting and then calls Show, which reads all three back,
 * so the rows display the stored values and no copy is kept here. Awake binds the buttons once;
 * enabling the object refreshes the rows.
 */
#include "ui/ExtraSettings.h"

#include <cmath>
#include <string>

#include "audio/MusicPlayer.h"
#include "audio/SoundVolumes.h"
#include "ui/ButtonBinding.h"
#include "ui/NextGoal.h"

namespace GGame {
namespace {
// Rounds rather than truncates, so 0.346 reads 35% and float error cannot drop a step by one.
std::string Percent(float volume) { return std::to_string(static_cast<int>(std::lround(volume * 100))) + "%"; }
}  // namespace

void ExtraSettings::Awake() {
  eng::GameObject& root = gameObject();
  BindButton(root, kGoalButton, *this, &ExtraSettings::OnClickGoal);
  BindButton(root, kMusicButton, *this, &ExtraSettings::OnClickMusic);
  BindButton(root, kEffectsButton, *this, &ExtraSettings::OnClickEffects);
}

void ExtraSettings::Show() {
  if (eng::ui::Image* image = GoalImage.Get()) image->sprite = NextGoal::Enabled() ? GoalOnSprite : GoalOffSprite;
  if (eng::ui::Text* text = MusicText.Get()) text->text = Percent(SoundVolumes::Music());
  if (eng::ui::Text* text = EffectsText.Get()) text->text = Percent(SoundVolumes::Effects());
}

void ExtraSettings::OnClickGoal() {
  NextGoal::SetEnabled(!NextGoal::Enabled());
  Show();
}

void ExtraSettings::OnClickMusic() {
  SoundVolumes::SetMusic(SoundVolumes::NextStep(SoundVolumes::Music()));
  // Called after the new volume is stored, so the player can pick it up.
  MusicPlayer::VolumeChanged();
  Show();
}

void ExtraSettings::OnClickEffects() {
  SoundVolumes::SetEffects(SoundVolumes::NextStep(SoundVolumes::Effects()));
  Show();
}

}  // namespace GGame
