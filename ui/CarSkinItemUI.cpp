/*
 * Keeps a copy of one skin record and shows it through optional scene references, each checked
 * before use. Setup is the entry point and resets the icon and both backgrounds, so an entry can
 * be set up again with another record. Taps are only passed on to onClick's listeners.
 */
#include "ui/CarSkinItemUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/profile/Game.h"
#include "game/profile/SkinManager.h"
#include "ui/SpriteArt.h"

namespace GGame {

namespace {
void Show(const eng::Ref<eng::GameObject>& object, bool shown) {
  if (eng::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void CarSkinItemUI::Start() {
  if (eng::Animator* a = Anim.Get()) a->gameObject().SetActive(false);
}

void CarSkinItemUI::Setup(const CarSkinInfo& data) {
  // Stored first, because RefreshIcon and the selection test below read Data.
  Data = data;
  RefreshIcon();
  SetSelect(Game::SkinManager().CurrentSkinId.Value() == Data.SkinId);
  SetRandoming(false);
}

void CarSkinItemUI::RefreshIcon() {
  eng::ui::Image* image = Icon.Get();
  if (!image) return;
  image->sprite = Data.IsUnlock ? MakeSprite(Data.GetIconprite(), image->rectTransform().sizeDelta) : UnlockSprite;
}

void CarSkinItemUI::SetSelect(bool selected) { Show(BgSelect, selected); }

void CarSkinItemUI::SetRandoming(bool randoming) { Show(BgRandoming, randoming); }

void CarSkinItemUI::PlayunlockAnim() {
  eng::Animator* a = Anim.Get();
  if (!a) return;
  // Start switched this object off, so it is activated before the state is played.
  a->gameObject().SetActive(true);
  a->Play(kUnlockState, 0.0f);
}

void CarSkinItemUI::OnClick() { onClick.Invoke(*this); }

}  // namespace GGame
