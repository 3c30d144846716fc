/*
 * Keeps a coin counter in step with the current island's balance and plays its effects. SetLevel
 * subscribes to that balance's change event, whose handler passes each new value to SetNum; it has
 * to run again when the island changes, because the subscription stays with the balance it was
 * made on. The effects work on optional scene references and do nothing when one they need is
 * missing.
 */
#include "game/economy/CoinUI.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/profile/Wallet.h"
#include "ui/GameScreen.h"
#include "ui/UIElements.h"
#include "ui/UIManager.h"

namespace GGame {
namespace {
constexpr float kFlyingCoinShare = 0.6f;  // of the counter's icon
}  // namespace

CoinUI* CoinUI::Hud() {
  UIManager* screens = UIManager::Instance();
  GameScreen* hud = screens ? screens->GameScreen.Get() : nullptr;
  eng::GameObject* counter = hud ? hud->CoinUI.Get() : nullptr;
  return counter ? counter->GetComponent<CoinUI>() : nullptr;
}

// One character, or none, takes the base width; "1250" adds three times kWidthPerChar to it.
float CoinUI::TextWidth(int characters) {
  return kBaseWidth + kWidthPerChar * static_cast<float>(std::max(characters - 1, 0));
}

int CoinUI::ShownIsland() const { return wallet_.CurrentIsland(); }

void CoinUI::Start() {
  // Shows the starting value without subscribing; an island with no change event leaves the label
  // as it is.
  if (wallet_.Changed(ShownIsland())) SetNum(wallet_.Spendable(ShownIsland()));
}

void CoinUI::OnDestroy() { Unsubscribe(); }

void CoinUI::SetLevel() {
  // Dropped before the new lookup, so the counter never listens to two balances, and listens to
  // none if the island has no event.
  Unsubscribe();
  const int island = ShownIsland();
  Delegate<const int&>* changed = wallet_.Changed(island);
  if (!changed) return;
  // The handler holds a Ref instead of this, so a call after the counter is destroyed finds null
  // and does nothing.
  eng::Ref<CoinUI> self = this;
  sub_ = changed->Add([self](const int& value) {
    if (CoinUI* counter = self.Get()) counter->SetNum(value);
  });
  last = changed;
  SetNum(wallet_.Spendable(island));
}

void CoinUI::Unsubscribe() {
  // last and sub_ belong together: the id means something only to the delegate that issued it, and
  // 0 stands for no subscription.
  if (last && sub_ != 0) last->Remove(sub_);
  last = nullptr;
  sub_ = 0;
}

void CoinUI::SetNum(int num) {
  eng::ui::Text* label = CoinNum.Get();
  if (!label) return;
  const std::string text = std::to_string(num);
  eng::ui::RectOf(label->gameObject()).sizeDelta.x = TextWidth(static_cast<int>(text.size()));
  label->text = text;
}

void CoinUI::ChangeIcon(int idx) {
  eng::ui::Image* image = icomimg.Get();
  if (!image || idx < 0 || idx >= static_cast<int>(sprites.size())) return;
  image->sprite = sprites[static_cast<size_t>(idx)];
  if (idx < static_cast<int>(tints.size())) image->color = tints[static_cast<size_t>(idx)];
}

void CoinUI::PlayNumAnim() {
  eng::Animation* a = Num.Get();
  if (!a) return;
  a->setEnabled(true);
  a->Play(kNumClip);
}

void CoinUI::StopNumAnim() {
  eng::Animation* a = Num.Get();
  if (!a) return;
  a->Stop();
  // Stopping can leave the label partway through the clip, so the pose at time 0 is applied before
  // the component is switched off.
  a->Sample(kNumClip, 0.0f);
  a->setEnabled(false);
}

void CoinUI::PulseIcon(bool collecting) {
  eng::Animator* a = CoinIcon.Get();
  if (!a) return;
  a->setEnabled(collecting);
  if (collecting) a->Play(kCashGetState, 0.0f);
}

void CoinUI::FlyCoinFrom(glm::vec3 world) {
  eng::render::Camera* camera = eng::render::Camera::main();
  eng::ui::Image* icon = icomimg.Get();
  eng::ui::Canvas* canvas = icon ? icon->rectTransform().canvas() : nullptr;
  eng::Transform* layer = transform().parent();
  if (!camera || !canvas || !layer) return;
  const glm::vec3 at = camera->WorldToScreenPoint(world, eng::ui::GetScreen().size());
  // Points behind the camera still project to screen coordinates, so the coin would start from a
  // meaningless place.
  if (at.z <= 0.0f) return;  // behind the camera
  const glm::vec2 size = icon->rectTransform().ScreenRect().size * kFlyingCoinShare;
  eng::ui::Image& coin = MakeImage(*layer, "FlyingCoin", Place::At({0, 0}, {0, 0}, size), icon->color);
  coin.sprite = icon->sprite;
  coin.raycastTarget = false;
  coin.rectTransform().setPosition(glm::vec2(at) / canvas->ScaleFactor());
  // The coin hangs on the counter's parent and may be destroyed with it before landing; the Ref
  // then reads null.
  eng::Ref<eng::GameObject> flying = &coin.gameObject();
  eng::ui::UiTweens::MoveTo(coin.rectTransform(), icon->rectTransform().ScreenRect().center(), kFlySeconds)
      .OnComplete([flying] {
        if (eng::GameObject* done = flying.Get()) eng::Destroy(*done);
      });
}

}  // namespace GGame
