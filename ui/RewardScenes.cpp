/*
 * Builds the coin reward pop-up and registers two scenes, coin and skin, which each show their
 * pop-up on a canvas of its own. When a scene loads, its callback fetches the game controller,
 * creates the canvas root and runs the matching build function under it. The coin pop-up brings
 * its own counter, pile and flying coins, tied together through CoinReward's fields.
 */
#include "ui/RewardScenes.h"

#include <string>

#include "engine/core/Wired.h"

#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/ButtonBinding.h"
#include "ui/CoinFly.h"
#include "ui/CoinReward.h"
#include "ui/PopupParts.h"
#include "ui/PopupScreenBuilder.h"
#include "ui/SkinReward.h"
#include "ui/VideoButton.h"

namespace GGame {

namespace {
using eng::GameObject;
using eng::Transform;

constexpr int kFlyingCoins = 8;
constexpr int kCanvasOrder = 10;  // above the game's interface canvas
// Shared by the counter icon and the origin of the flying coins, so moving it keeps the coins
// landing on the icon.
constexpr glm::vec2 kCounterAt{0, 250};

// One 0.4 s state whose event, at fraction 1.0, reports the end of the flight.
std::shared_ptr<const eng::AnimatorController> CoinFlyController() {
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->name = "RewardCoinFly";
  eng::AnimatorState fly = AnimState(CoinFly::kFlyState, 0.4f);
  fly.events = {{1.0f, CoinFly::kAnimEndEvent}};
  controller->states = {fly};
  return controller;
}

// Idle stands first and loops; the get state plays once for 0.45 s. Neither carries an event, so
// the pile does not signal when it is done.
std::shared_ptr<const eng::AnimatorController> CoinPileController() {
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->name = "RewardCoinPile";
  controller->states = {AnimState("Idle", 1.0f, true), AnimState(CoinReward::kGetState, 0.45f)};
  return controller;
}

/// The pop-up's own coin target: the coins fly from the pile into it.
GameObject& AddCoinCounter(Transform& panel, const UITheme& theme) {
  eng::ui::Image& icon = MakeImage(panel, "CoinUI", Place::At(kAnchorCentre, kCounterAt, glm::vec2(110)),
                                   theme.colors.coin, theme.sprites.coinIcon);
  icon.raycastTarget = false;
  return icon.gameObject();
}

CoinFly& AddCoinFly(Transform& panel, const UITheme& theme) {
  // Coins are children of the fly's object placed at the counter, so flying to its origin lands on the counter.
  GameObject& coins = MakeElement(panel, "FlyCoins", Place::At(kAnchorCentre, kCounterAt, {0, 0}));
  for (int i = 0; i < kFlyingCoins; ++i) {
    // Lays the coins out in two rows of four. Coin 0 gets (-135, -190); coin 5 is column 1 of row
    // 1 and gets (-45, -270). The division i / 4 has to stay in integers to give the row. Measured
    // from the panel's middle the first row is at 250 - 190 = 60, level with the coin pile.
    const glm::vec2 at{(i % 4 - 1.5f) * 90.0f, -190.0f - (i / 4) * 80.0f};
    MakeImage(coins.transform(), "Coin" + std::to_string(i), Place::At(kAnchorCentre, at, glm::vec2(80)),
              theme.colors.coin, theme.sprites.coinIcon)
        .raycastTarget = false;
  }
  auto& fly = *coins.AddComponent<CoinFly>();
  fly.FlyCoinsAnim = &AddAnimator(coins, CoinFlyController());
  return fly;
}

/// A canvas root of the loading scene holding one screen.
void BuildRewardCanvas(const char* name, const UITheme& theme, GamePlay* game,
                       GameObject& (*build)(Transform&, const UITheme&, GamePlay&)) {
  // Only the controller loads these scenes.
  if (!eng::Wired(game != nullptr, "a reward scene built without the game controller")) return;
  GameObject& root = *eng::CreateGameObject(name);
  root.AddComponent<eng::ui::Canvas>()->sortOrder = kCanvasOrder;
  build(root.transform(), theme, *game);
}
}  // namespace

GameObject& BuildCoinRewardScreen(Transform& parent, const UITheme& theme, GamePlay& game) {
  const auto& s = theme.sizes;
  return BuildInactive(parent, "CoinRewardScreen", Place::Stretch(), [&](GameObject& object) {
    Transform& t = object.transform();
    AddBackdrop(t, theme);
    Transform& panel = AddPanel(t, theme, {s.popupWidth, s.popupHeight * 1.1f});
    // The title starts empty and serves as the screen's LevelText.
    eng::ui::Text& level = AddTitle(panel, "", theme);
    GameObject& counter = AddCoinCounter(panel, theme);
    GameObject& pile = MakeImage(panel, "CoinPile", Place::At(kAnchorCentre, {0, 60}, glm::vec2(200)),
                                 theme.colors.coin, theme.sprites.coinIcon)
                           .gameObject();
    eng::ui::Text& coins = MakeLabel(panel, "CoinText", Place::At(kAnchorCentre, {0, -90}, {s.popupWidth, 110}), "",
                                     s.titleFont, theme.colors.coin);
    AddVideoButton(panel, "get", "Get x3", -230, AdPlacement::Coin, theme);
    GameObject& noThank =
        AddWideButton(panel, "nothanks", "No, thanks", -390, theme.colors.switchOff, theme).gameObject();
    noThank.AddComponent<eng::ui::BackTarget>();
    // Made after the pile and the buttons so that the coins pass over them, and before the mask,
    // which has to cover everything.
    CoinFly& fly = AddCoinFly(panel, theme);
    GameObject& mask = AddTouchMask(t);
    auto& reward = *object.AddComponent<CoinReward>(game);
    reward.LevelText = &level;
    reward.CoinText = &coins;
    reward.BtnNoThank = &noThank;
    // This animator sits on the pile, not on the root, so its states concern the pile alone.
    reward.Anim = &AddAnimator(pile, CoinPileController());
    reward.TouchMask = &mask;
    reward.CoinUI = &counter;
    reward.CoinFly = &fly;
    BindButton(object, "get", reward, &CoinReward::OnClickGet);
    BindButton(object, "nothanks", reward, &CoinReward::OnClickNoThank);
  });
}

// The callbacks run later, at each scene load, so they keep their own copy of the theme. The
// controller is passed as a function for the same reason: it is asked for when the scene loads,
// not when it is registered.
void RegisterRewardScenes(eng::SceneManager& scenes, const UITheme& theme, std::function<GamePlay*()> controller) {
  scenes.Register(CoinReward::kSceneName, [theme, controller](eng::Scene&) {
    BuildRewardCanvas("CoinRewardCanvas", theme, controller(), BuildCoinRewardScreen);
  });
  scenes.Register(SkinReward::kSceneName, [theme, controller](eng::Scene&) {
    BuildRewardCanvas("SkinRewardCanvas", theme, controller(), BuildSkinRewardScreen);
  });
}

}  // namespace GGame
