#pragma once
// SkinReward: the car-skin offer paid for with a rewarded video, shown in the "SkinReward" scene or as the screen
// manager's pop-up. Done, it closes the scene, or removes itself from the pop-up layer.
#include "ui/UIScreen.h"

namespace GGame {

class GamePlay;

class VideoButton;

class SkinReward : public UIScreen {
public:
  explicit SkinReward(GamePlay& game) : game(game) {}

  GamePlay& game;  ///< the controller, handed in by the builder
  static constexpr const char* kSceneName = "SkinReward";
  static constexpr const char* kShowNoThank = "ShowNoThank";
  static constexpr float kNoThankDelay = 2.0f;

  eng::Ref<eng::GameObject> BtnNoThank;
  eng::Ref<eng::Transform> CarSkinParent;
  eng::Ref<eng::GameObject> TouchMask;
  eng::Ref<GGame::VideoButton> VideoButton;
  int m_skinId = 0;

  void Start() override;
  void ShowNoThank();
  void OnOpenAnimFinish() {}
  void OnClickGet();
  void OnClickNoThank();
  void NextLevel();
};

}  // namespace GGame
