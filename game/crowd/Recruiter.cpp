#include "game/crowd/Recruiter.h"

#include "game/core/PlayerController.h"
#include "game/crowd/HirePop.h"

namespace GGame {

void Recruiter::InitRe(IntAttrValue& coinsValue, IntAttrValue& idxValue, int price) {
  coins = &coinsValue;
  idx = &idxValue;
  cust = price;
}

void Recruiter::DesThis() {
  if (coins) coins->Add(cust);
  if (HirePop* panel = HirePop::Current()) panel->GiveBack(Recruit);
}

void Recruiter::GameWait() { PlayState(personstate::kIdle); }
void Recruiter::GameMove() { PlayState(personstate::kWalking); }
void Recruiter::GameDress() { PlayState(personstate::kDressing); }
void Recruiter::NormalBorn() { PlayState(personstate::kSadWalk); }
void Recruiter::GameDalgona() { PlayState(personstate::kSitting); }

void Recruiter::OnJoinAvatar(PlayerController& avatar) { leader_ = &avatar.transform(); }

void Recruiter::Update() { FollowExactly(leader_.Get()); }

}  // namespace GGame
