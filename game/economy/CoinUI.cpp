#include "game/economy/CoinUI.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/GameScreen.h"
#include "ui/UIManager.h"

namespace GGame {

CoinUI* CoinUI::Hud() {
  UIManager* screens = UIManager::Instance();
  GameScreen* hud = screens ? screens->GameScreen.Get() : nullptr;
  eng::GameObject* counter = hud ? hud->CoinUI.Get() : nullptr;
  return counter ? counter->GetComponent<CoinUI>() : nullptr;
}

float CoinUI::TextWidth(int characters) {
  return kBaseWidth + kWidthPerChar * static_cast<float>(std::max(characters - 1, 0));
}

IntAttrValue* CoinUI::GetCoin() const {
  User& u = Game::User();
  return u.IslandCoins(u.LevelNum() - 1);
}

void CoinUI::Start() {
  if (const IntAttrValue* shown = GetCoin()) SetNum(shown->Value());
}

void CoinUI::OnDestroy() { Unsubscribe(); }

void CoinUI::SetLevel() {
  Unsubscribe();
  IntAttrValue* balance = GetCoin();
  if (!balance) return;
  eng::Ref<CoinUI> self = this;
  sub_ = balance->onChanged.Add([self](const int& value) {
    if (CoinUI* counter = self.Get()) counter->SetNum(value);
  });
  last = balance;
  SetNum(balance->Value());
}

void CoinUI::Unsubscribe() {
  if (last && sub_ != 0) last->onChanged.Remove(sub_);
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
  a->Sample(kNumClip, 0.0f);
  a->setEnabled(false);
}

void CoinUI::PulseIcon(bool collecting) {
  eng::Animator* a = CoinIcon.Get();
  if (!a) return;
  a->setEnabled(collecting);
  if (collecting) a->Play(kCashGetState, 0.0f);
}

}  // namespace GGame
