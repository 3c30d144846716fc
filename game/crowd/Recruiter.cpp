/*
 * Ties a hired unit to the sale that made it, so clearing it refunds the price to the balance
 * noted in InitRe and returns the unit to the offer. The remaining methods pick animation states
 * or follow the avatar it joined.
 */
#include "game/crowd/Recruiter.h"

#include "game/core/Hiring.h"
#include "game/core/PlayerController.h"

namespace GGame {

void Recruiter::InitRe(Hiring& seller, HireKind kind, int price) {
  coins = &seller.Spendable();
  idx = &seller.HireCount(kind);
  hiring = &seller;
  cust = price;
}

void Recruiter::DesThis() {
  // Null for a unit that never went through InitRe, which then refunds nothing.
  if (coins) coins->Add(cust);
  // A unit made outside a purchase (a test's, a scene's) was never on offer.
  if (hiring) hiring->GiveBack(Recruit ? HireKind::Recruiter : HireKind::Guard);
}

void Recruiter::GameWait() { PlayState(personstate::kIdle); }
void Recruiter::GameMove() { PlayState(personstate::kWalking); }
void Recruiter::GameDress() { PlayState(personstate::kDressing); }
void Recruiter::NormalBorn() { PlayState(personstate::kSadWalk); }
void Recruiter::GameDalgona() { PlayState(personstate::kSitting); }

void Recruiter::OnJoinAvatar(PlayerController& avatar) { leader_ = &avatar.transform(); }

void Recruiter::Update() { FollowExactly(leader_.Get()); }

}  // namespace GGame
