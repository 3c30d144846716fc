#pragma once
// CarSkinItemUI: one entry of a skin list: the skin's icon (or the locked picture), a selected and a "randoming"
// background, and the unlock animation. Tapping it raises onClick with the entry. Set up with a skin record of the
// skin manager (Game::SkinManager); the manager's current skin starts selected.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "framework/Delegate.h"
#include "game/profile/CarSkinInfo.h"

namespace eng {
class Animator;
namespace ui {
class Image;
}  // namespace ui
}  // namespace eng

namespace GGame {

class CarSkinItemUI : public eng::Behaviour {
public:
  static constexpr const char* kUnlockState = "Play";

  eng::Ref<eng::ui::Image> Icon;
  eng::ui::SpritePtr UnlockSprite;  ///< shown while the skin is locked
  eng::Ref<eng::GameObject> BgSelect, BgRandoming;
  CarSkinInfo Data;
  Delegate<CarSkinItemUI&> onClick;
  eng::Ref<eng::Animator> Anim;  ///< its object is shown only while the unlock plays

  void Start() override;
  /// Shows `data`: its icon, selected when it is the manager's current skin, not randoming.
  void Setup(const CarSkinInfo& data);
  /// The record's icon when unlocked, UnlockSprite otherwise.
  void RefreshIcon();
  void SetSelect(bool selected);
  void SetRandoming(bool randoming);
  /// Shows the animator's object and plays the unlock from its start.
  void PlayunlockAnim();
  void OnClick();
};

}  // namespace GGame
