/*
 * A payout becomes a burst of coins, credited piece by piece. FlyCoin stores the amount and starts
 * the animator, whose end event leads to OnCoinFlyAnimEnd; that splits the amount into shares and
 * starts one flight per coin image. Each landing credits the front share, and the last one raises
 * onCoinFlyEnd after a short delay.
 */
#include "ui/CoinFly.h"

#include "audio/AudioManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/economy/CoinUI.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/UIManager.h"

namespace GGame {

// Images before the last get n / coins each, at least 1, and the last takes what is left: 25 over
// 10 images gives nine shares of 2 and one of 7.
std::vector<int> CoinFly::Shares(int n, int coins) {
  std::vector<int> shares;
  if (coins <= 0) return shares;
  int base = n / coins;
  if (base < 2) base = 1;
  for (int i = 0; i < coins && n > 0; ++i) {
    // The min keeps the sum exact when n is small: 5 over 10 images gives 1, 1, 1, 1, then five
    // zeros, and the last image carries the final 1.
    const int share = i == coins - 1 ? n : std::min(base, n - base);
    shares.push_back(share);
    n -= share;
  }
  return shares;
}

void CoinFly::Awake() {
  UIManager* screens = UIManager::Instance();
  if (CreateCoinUi && screens && screens->CoinUi) {
    if (eng::GameObject* counter = screens->CoinUi(screens->Popup.Get())) {
      eng::Transform& t = counter->transform();
      t.SetAsFirstSibling();
      counter->SetActive(true);
      t.SetAsLastSibling();  // drawn above the other pop-ups
      CoinUi = counter;
    }
  }
  Reset();
}

void CoinFly::Reset() {
  if (eng::Animator* a = FlyCoinsAnim.Get()) {
    a->Play(kFlyState, 0.0f);
    SetCoinVisible(false);
    a->setEnabled(false);
  }
  // Clearing the shares drops whatever has not been credited yet.
  m_coins.clear();
  m_coinGets.clear();
}

std::vector<eng::ui::Image*> CoinFly::CoinImages() const {
  std::vector<eng::ui::Image*> images;
  const eng::Animator* a = FlyCoinsAnim.Get();
  if (!a) return images;
  const eng::Transform& root = a->transform();
  // Child order is launch order, and children without an Image get no flight or share.
  for (int i = 0; i < root.childCount(); ++i)
    if (auto* image = root.GetChild(i)->gameObject().GetComponent<eng::ui::Image>()) images.push_back(image);
  return images;
}

void CoinFly::SetCoinVisible(bool b) {
  const eng::Animator* a = FlyCoinsAnim.Get();
  if (!a) return;
  const eng::Transform& root = a->transform();
  for (int i = 0; i < root.childCount(); ++i) root.GetChild(i)->gameObject().SetActive(b);
}

void CoinFly::FlyCoin(int coinNum) {
  m_coins.clear();
  m_num = coinNum;
  SetCoinVisible(true);
  if (eng::Animator* a = FlyCoinsAnim.Get()) {
    a->setEnabled(true);
    a->Play(kFlyState, 0.0f);
  }
}

void CoinFly::OnCoinFlyAnimEnd() {
  const std::vector<eng::ui::Image*> coins = CoinImages();
  m_coins.clear();
  m_coinGets = Shares(m_num, static_cast<int>(coins.size()));
  // Without a counter that has an icon, the coins fly to position zero.
  glm::vec2 target{0.0f};
  const eng::GameObject* counterObject = CoinUi.Get();
  const CoinUI* counter = counterObject ? counterObject->GetComponentInChildren<CoinUI>(true) : nullptr;
  if (counter && counter->Icon) target = eng::ui::RectOf(counter->Icon->gameObject()).position();
  // The tweens can outlast this object, so they hold a reference that is checked on landing.
  eng::Ref<CoinFly> self = this;
  for (size_t i = 0; i < coins.size(); ++i) {
    eng::ui::Image& coin = *coins[i];
    m_coins.push_back(&coin);
    const float delay = kLaunchGap * static_cast<float>(i);
    eng::ui::UiTweens::MoveTo(eng::ui::RectOf(coin.gameObject()), target, kFlightSeconds)
        .SetDelay(delay)
        .OnComplete([self] {
          if (CoinFly* fly = self.Get()) fly->OnOneCoinFlyEnd();
        });
    // The fade starts 0.2 s into the flight and lasts 0.1 s, so a coin vanishes just as its 0.3 s
    // flight ends.
    eng::ui::UiTweens::Fade(coin, 0.0f, kFadeSeconds).SetDelay(delay + kFadeDelay).SetEase(eng::Ease::Linear);
  }
  if (eng::Animator* a = FlyCoinsAnim.Get()) a->setEnabled(false);
}

// Landings are not matched to particular images: each takes the front entry of both lists, and
// m_coins serves as the count of flights still open.
void CoinFly::OnOneCoinFlyEnd() {
  if (!m_coinGets.empty()) {
    Credit(m_coinGets.front());
    m_coinGets.erase(m_coinGets.begin());
  }
  if (!m_coins.empty()) m_coins.erase(m_coins.begin());
  if (m_coins.empty()) Invoke(kEndCall, kEndDelay, [this] { OnCoinFlyEnd(); });
}

void CoinFly::Credit(int share) {
  IntAttrValue& coins = Game::User().Coins;
  coins.Add(share);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(kSound, 1.0f);
}

void CoinFly::OnCoinFlyEnd() { onCoinFlyEnd.Invoke(); }

void CoinFly::Dismiss() {
  if (eng::GameObject* counter = CoinUi.Get()) eng::Destroy(*counter);
}

eng::Routine CoinFly::FlyCoinsCo(int coinNum) {
  if (eng::Animator* a = FlyCoinsAnim.Get()) {
    a->setEnabled(true);
    a->Play(kFlyState, 0.0f);
  }
  co_await eng::Wait(0.9f);
  Credit(coinNum);
}

bool CoinFly::HandleAnimationEvent(std::string_view handler) {
  if (handler != kAnimEndEvent) return false;
  OnCoinFlyAnimEnd();
  return true;
}

}  // namespace GGame
