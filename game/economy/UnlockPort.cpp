#include "game/economy/UnlockPort.h"

#include <algorithm>
#include <string>

#include "game/core/GameActs.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/TextMesh.h"
#include "game/core/GamePlay.h"
#include "game/crowd/IslandOpenings.h"
#include "game/crowd/UnlockMoment.h"
#include "game/crowd/ZoneContact.h"
#include "game/economy/Island.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/IslandBanner.h"

namespace GGame {
namespace {

void SetCanPlayInt(bool value) {
  if (GamePlay* game = GamePlay::Instance()) game->CanPlayInt = value;
}

/// A crossing and part the profile keeps a remaining cost for.
bool InTable(int crossing, int part) { return Game::User().PortPart(crossing, part) != nullptr; }

}  // namespace

IntAttrValue* UnlockPort::GetIntAttr() const { return Game::User().PortPart(UnlockLevelNum, UnlockLevelPart); }

// Crossing n is paid from the coins at index n - 1. The table check comes first, so an unknown
// crossing gives null and no index is formed from it.
IntAttrValue* UnlockPort::GetCoins() const {
  return InTable(UnlockLevelNum, UnlockLevelPart) ? Game::User().IslandCoins(UnlockLevelNum - 1) : nullptr;
}

IntAttrValue* UnlockPort::GetBankedCoins() const {
  return InTable(UnlockLevelNum, UnlockLevelPart) ? Game::User().BankedCoins(UnlockLevelNum - 1) : nullptr;
}

// With 500 to pay and 130 coins the step is 130 / 20 = 6. With 15 coins the division gives 0, and
// the lower bound raises it to 1 so that payment still moves.
int UnlockPort::Step(int remaining, int coins) {
  if (remaining <= 0 || coins <= 0) return 0;
  return std::max(1, std::min(remaining, coins) / kTicks);
}

bool UnlockPort::Paid() const {
  const IntAttrValue* cost = GetIntAttr();
  return cost && cost->Value() <= 0;
}

void UnlockPort::Start() {
  IntAttrValue* cost = GetIntAttr();
  if (!cost) return;
  if (cost->Value() <= 0) {
    // A negative stored cost is brought to 0, so the label does not show a number below zero.
    if (cost->Value() < 0) cost->SetValue(0);
    if (eng::Animator* a = anim.Get()) a->setEnabled(false);
    ShowFinished(true);
    completed_ = true;
  } else {
    ShowFinished(false);
  }
  WriteText();
}

void UnlockPort::OnTriggerEnter(eng::Collider& other) {
  const IntAttrValue* cost = GetIntAttr();
  if (!AvatarOf(other) || !cost) return;
  if (cost->Value() <= 0) {
    if (!completed_) UnlockSucc();  // paid in full but never finished
    return;
  }
  // Set back to true in OnTriggerExit, not when the payment ends, so it stays false while the
  // avatar remains in the zone.
  SetCanPlayInt(false);
  StopRoutine(kPayRoutine);  // one payment at a time
  StartRoutine(kPayRoutine, UnlockParts());
}

void UnlockPort::OnTriggerExit(eng::Collider& other) {
  if (!AvatarOf(other)) return;
  SetCanPlayInt(true);
  StopRoutine(kPayRoutine);
  // Leaving before the tick after the last payment must not leave the part paid and unfinished.
  if (Paid() && !completed_) UnlockSucc();
}

// Hiding the island stops "UnlockParts" without a leave: it must not leave ads held back or a paid part unfinished.
void UnlockPort::OnDisable() {
  if (gameObject().IsDestroying()) return;
  if (IsRoutineRunning(kPayRoutine)) SetCanPlayInt(true);
  if (Paid() && !completed_) UnlockSucc();
}

eng::Routine UnlockPort::UnlockParts() {
  IntAttrValue* cost = GetIntAttr();
  IntAttrValue* coins = GetCoins();
  IntAttrValue* banked = GetBankedCoins();
  if (!cost || !coins || !banked) co_return;
  const int step = Step(cost->Value(), coins->Value());
  for (;;) {
    if (cost->Value() <= 0) {
      UnlockSucc();
      co_return;
    }
    if (coins->Value() <= 0) co_return;
    // Never more than the part still costs or the balance holds: the coins taken are exactly the cost paid.
    const int paid = std::min({step, cost->Value(), coins->Value()});
    {
      eng::PreferenceTransaction together(eng::Prefs());
      cost->SetValue(cost->Value() - paid);
      coins->SetValue(coins->Value() - paid);
      banked->SetValue(std::max(0, banked->Value() - paid));
    }
    WriteText();
    GameActs::Raise(Act::CoinPaid);
    co_await eng::Wait(kTickSeconds);
  }
}

void UnlockPort::UnlockSucc() {
  completed_ = true;
  if (eng::Animator* a = anim.Get()) {
    a->setEnabled(true);
    a->Play(kSuccState);
  }
  ShowFinished(true);
  CelebrateUnlock(transform().position());
  GameActs::Raise(Act::PortPart);
  openings_.CompletePortPart(UnlockLevelNum, UnlockLevelPart);
  // The part stands on the island it crosses from.
  const Island* island = gameObject().GetComponentInParent<Island>();
  if (!island || !island->PortPaid()) return;
  GameActs::Raise(Act::IslandCleared);  // the last part: the island's goals are met
  if (IslandBanner* banner = IslandBanner::Current()) banner->AnnounceCleared(UnlockLevelNum);
}

void UnlockPort::ShowFinished(bool finished) {
  eng::Transform& t = transform();
  if (t.childCount() > 0) t.GetChild(0)->gameObject().SetActive(finished);
  if (t.childCount() > 1) t.GetChild(1)->gameObject().SetActive(!finished);
}

void UnlockPort::WriteText() {
  eng::render::TextMesh* label = Text.Get();
  const IntAttrValue* cost = GetIntAttr();
  if (label && cost) label->text = std::to_string(cost->Value());
}

}  // namespace GGame
