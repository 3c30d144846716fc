#pragma once
// ExtraSettings: the settings rows beyond sound and vibration: the next-goal pointer (a switch) and the music and
// effects volumes (each press steps to the next loudness, from the loudest back to silence). Each writes its own
// preference entry at once.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GGame {

class ExtraSettings final : public eng::Behaviour {
public:
  static constexpr const char* kGoalButton = "goal";
  static constexpr const char* kMusicButton = "music";
  static constexpr const char* kEffectsButton = "effects";

  eng::Ref<eng::ui::Image> GoalImage;
  eng::ui::SpritePtr GoalOnSprite, GoalOffSprite;
  eng::Ref<eng::ui::Text> MusicText, EffectsText;

  void Awake() override;
  void OnEnable() override { Show(); }

  void OnClickGoal();
  void OnClickMusic();
  void OnClickEffects();

private:
  void Show();
};

}  // namespace GGame
