#pragma once
// GameScreens: what the game controller asks of the screen manager as the game moves between its states.
#include "engine/core/GameObject.h"

namespace GGame {

struct GameScreens {
  virtual void ShowSettingScreen() = 0;
  virtual void ClearTopLayer() = 0;    ///< destroy every child of the Top layer
  virtual void ClearPopupLayer() = 0;  ///< destroy every child of the Popup layer
  virtual void ShowGameUI() = 0;
  virtual void ShowHallUI() = 0;
  virtual void ShowResultUI() = 0;
  virtual void ShowSuccScreen() = 0;
  virtual void ShowFailUI() = 0;
  virtual void OnGameStart() = 0;  ///< the game screen's OnGameStart
  virtual void HideGameScreen() = 0;
  virtual void HideLoadingScreen() = 0;
  virtual void SetCamera(eng::GameObject* camera) = 0;
  virtual void SetScreenManagerActive(bool active) = 0;

protected:
  ~GameScreens() = default;
};

}  // namespace GGame
