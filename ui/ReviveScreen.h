#pragma once
// ReviveScreen: a revive offer with an 8 s countdown bar. Open (sub-animations stopped until the opening
// animation ends) -> counting (pausable while a retry video runs) -> closing (once) -> closed: a retry restarts
// the level, otherwise the completion pop-up opens and the level number goes up. The steps from open to counting
// and from closing to closed are the "OnAnimOpen" and "OnAnimClose" events of Anim's opening and "Close" states;
// a pop-up built without an Anim has nothing to wait for, so its closing ends at once.
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/Image.h"
#include "ui/UIScreen.h"

namespace GGame {

class GamePlay;

class ReviveScreen : public UIScreen, public eng::AnimationEventReceiver {
public:
  explicit ReviveScreen(GamePlay& game) : game(game) {}

  GamePlay& game;  ///< the controller, handed in by the builder
  static constexpr float kCountdownSeconds = 8.0f;
  static constexpr float kNoThankDelay = 2.0f;
  static constexpr const char* kShowNoThank = "ShowNoThank";
  static constexpr const char* kCloseState = "Close";
  static constexpr const char* kAnimOpenEvent = "OnAnimOpen";
  static constexpr const char* kAnimCloseEvent = "OnAnimClose";

  eng::Ref<eng::Animator> Anim;
  std::vector<eng::Ref<eng::Animator>> SubAnims;
  eng::Ref<eng::ui::Image> CountdownBar;
  eng::Ref<eng::GameObject> BtnNoThank;
  bool m_isRetry = false;
  bool m_isClose = false;
  eng::Tween m_tweener;

  void Start() override;

  void ShowNoThank();
  void OnCountdownEnd() { Close(); }
  void Close();
  void OnAnimOpen();
  void OnAnimClose();
  void OnClickNoThank() { Close(); }
  void OnClickRetry();
  bool HandleAnimationEvent(std::string_view handler) override;

protected:
  /// Runs on every step of the countdown tween.
  virtual void OnCountdownStep() {}
  virtual void OnClosing() {}
  /// What a closed pop-up without a retry does.
  virtual void CloseWithoutRetry();
};

}  // namespace GGame
