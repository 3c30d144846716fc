#pragma once
// CoinReward: the coin offer of the "CoinReward" scene: base coins (3 x the level's coins + 300), or three times
// that for a rewarded video. Coins fly to its own counter and reach "Coins" as they arrive.
#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "ui/UIScreen.h"

namespace GGame {

class GamePlay;

class CoinFly;

class CoinReward : public UIScreen {
public:
  explicit CoinReward(GamePlay& game) : game(game) {}

  GamePlay& game;  ///< the controller, handed in by the builder
  static constexpr const char* kSceneName = "CoinReward";
  static constexpr const char* kShowNoThank = "ShowNoThank";
  static constexpr const char* kGetState = "Get";
  static constexpr const char* kAppearSound = "Cash_Appear";
  static constexpr float kFlyDelay = 0.45f;
  static constexpr int kVideoMultiplier = 3;

  eng::Ref<eng::ui::Text> LevelText;
  eng::Ref<eng::ui::Text> CoinText;
  eng::Ref<eng::GameObject> BtnNoThank;
  eng::Ref<eng::Animator> ScreenAnim;
  eng::Ref<eng::Animator> Anim;
  int m_coin = 0;
  eng::Ref<eng::GameObject> TouchMask;
  eng::Ref<eng::GameObject> CoinUI;
  eng::Ref<GGame::CoinFly> CoinFly;
  bool m_playAds = false;

  /// The base reward for coins collected in a level.
  static int BaseCoins(int collected) { return 3 * collected + 300; }

  void Start() override;
  void ShowNoThank();
  void OnOpenAnimFinish();
  void OnClickGet();
  void OnClickNoThank();
  eng::Routine FlyCoinsCo(int coin);
  void CoinFlyEnd();
  void OnCloseWithAds();
  void NextLevel();
};

}  // namespace GGame
