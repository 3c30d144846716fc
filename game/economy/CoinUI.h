#pragma once
// CoinUI: the HUD's coin counter. It shows the wallet's spendable balance of the current island and follows it
// through the wallet's change event, subscribed to exactly one island at a time (after the first SetLevel), so
// nothing else writes its text. Its icon shows the island's currency; the coin fly aims at it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "framework/Delegate.h"

namespace eng {
class Animation;
class Animator;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace eng

namespace GGame {

class Wallet;

class CoinUI : public eng::Behaviour {
public:
  explicit CoinUI(Wallet& wallet) : wallet_(wallet) {}

  static constexpr const char* kCashGetState = "CashGet";
  /// The clip of the number's animation.
  static constexpr const char* kNumClip = "CoinNum";
  static constexpr float kBaseWidth = 160.0f;
  static constexpr float kWidthPerChar = 20.0f;

  eng::Ref<eng::Animation> Icon;  ///< the coin icon; the coin fly's target
  eng::Ref<eng::Animation> Num;   ///< the number's animation
  eng::Ref<eng::ui::Text> CoinNum;
  Delegate<const int&>* last = nullptr;     ///< the balance's change event subscribed to, or null
  eng::Ref<eng::Animator> CoinIcon;         ///< pulses "CashGet" during collection
  eng::Ref<eng::ui::Image> icomimg;         ///< currency icon
  std::vector<eng::ui::SpritePtr> sprites;  ///< currency icon per island
  std::vector<glm::vec4> tints;             ///< the currency icon's colour per island

  /// The HUD's counter (UIManager's GameScreen), or null.
  static CoinUI* Hud();
  /// Width of the number box for a text of `characters` characters: 160 + 20 per character after the first.
  static float TextWidth(int characters);

  /// The island whose balance is shown: the player's current one.
  int ShownIsland() const;
  /// Re-subscribes to the current island's balance and shows it.
  void SetLevel();
  void SetNum(int num);
  /// Puts the currency icon of island idx (0 to 2) on icomimg.
  void ChangeIcon(int idx);
  void PlayNumAnim();
  void StopNumAnim();
  void PlayIconAnim() {}
  void StopIconAnim() {}
  /// true: enables CoinIcon and plays "CashGet"; false: disables it.
  void PulseIcon(bool collecting);
  /// A coin of the island's currency flies from where `world` shows on screen to the icon, then goes; only the
  /// picture, the balance is already credited.
  void FlyCoinFrom(glm::vec3 world);
  static constexpr float kFlySeconds = 0.45f;

  void Start() override;
  void OnDestroy() override;

private:
  void Unsubscribe();
  Wallet& wallet_;
  SubscriptionId sub_ = 0;
};

}  // namespace GGame
