#include "game/core/Hiring.h"

#include <spdlog/spdlog.h>

#include "engine/core/Trace.h"
#include "game/core/Progression.h"
#include "game/core/Tutorial.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace GGame {

namespace {
// The first island's tutorial: the recruiter row locks after two hires, the guard row after the third and the
// sixth (counted before the hire: two and five).
constexpr int kTutorialRecruiters = 2;
constexpr int kTutorialGuardsFirst = 2;
constexpr int kTutorialGuardsSecond = 5;
}  // namespace

void Hiring::SelectIsland(int islandIndex) {
  const IslandRules* island = Rules().Island(islandIndex + 1);
  if (!island) {
    spdlog::error("HirePop: island index {} is outside 0 to {}; the first island's lists are used", islandIndex,
                  Rules().IslandCount() - 1);
    islandIndex = 0;
    island = Rules().Island(1);
  }
  island_ = islandIndex;
  recruiters_.prices = island ? island->recruiterPrices : std::vector<int>{};
  guards_.prices = island ? island->guardPrices : std::vector<int>{};
  if (island_ == 0) {
    // The tutorial hands the guards out later; the recruiter lock stays as the tutorial left it.
    if (!tutorial_.Finished()) guards_.locked = true;
  } else {
    guards_.locked = false;
    recruiters_.locked = false;
  }
  recruiters_.next = HireCount(HireKind::Recruiter).Value();
  guards_.next = HireCount(HireKind::Guard).Value();
  changed.Invoke();
}

bool Hiring::UsedUp(const Row& row) { return row.next < 0 || row.next >= static_cast<int>(row.prices.size()); }

HireOffer Hiring::Offer(HireKind kind) const {
  const Row& row = RowOf(kind);
  if (UsedUp(row)) return HireOffer::UsedUp;
  if (!row.locked) return HireOffer::Offered;
  return row.needed <= 0 ? HireOffer::NoneNeeded : HireOffer::HeldByTutorial;
}

int Hiring::NextPrice(HireKind kind) const {
  const Row& row = RowOf(kind);
  return UsedUp(row) ? 0 : row.prices[static_cast<size_t>(row.next)];
}

HireResult Hiring::Buy(HireKind kind) {
  Row& row = RowOf(kind);
  if (row.locked) return row.needed <= 0 ? HireResult::NoneNeeded : HireResult::HeldByTutorial;
  if (UsedUp(row)) return HireResult::UsedUp;
  const int price = row.prices[static_cast<size_t>(row.next)];
  // A unit the avatar cannot take would be paid for and left behind; coins would not help then.
  if (!crew_.HasRoom()) return HireResult::NoRoom;
  IntAttrValue& coins = Spendable();
  if (coins.Value() < price) return HireResult::TooPoor;
  coins.SetValue(coins.Value() - price);  // the banked balance pays when an opening spends the unit
  SetNeeded(kind, row.needed - 1);
  row.next += 1;
  eng::Trace::Event(kTraceEvent, {{"kind", TraceName(kind)}, {"island", island_ + 1}, {"price", price}});
  hired.Invoke(kind, price);
  crew_.Join(kind, price, *this);
  if (island_ == 0) AfterFirstIslandHire(kind, row.next - 1);
  changed.Invoke();
  return HireResult::Bought;
}

void Hiring::AfterFirstIslandHire(HireKind kind, int hiresBefore) {
  if (kind == HireKind::Recruiter) {
    if (hiresBefore + 1 != kTutorialRecruiters) return;
    recruiters_.locked = true;
    tutorial_.SetStep(TutorialStep::OpenBusStop);  // whatever step the guide was at
    return;
  }
  if (hiresBefore == kTutorialGuardsFirst) {
    guards_.locked = true;
    tutorial_.Advance(TutorialStep::HireGuards, TutorialStep::OpenDorm);
  } else if (hiresBefore == kTutorialGuardsSecond) {
    guards_.locked = true;
    tutorial_.Advance(TutorialStep::HireMoreGuards, TutorialStep::OpenRedLightRoom);
  }
}

void Hiring::SetNeeded(HireKind kind, int count) {
  Row& row = RowOf(kind);
  row.needed = count;
  row.locked = count == 0;
  changed.Invoke();
}

void Hiring::OpenRow(HireKind kind) {
  RowOf(kind).locked = false;
  changed.Invoke();
}

void Hiring::OpenRows() {
  recruiters_.locked = guards_.locked = false;
  changed.Invoke();
}

void Hiring::LockRowsByNeed() {
  recruiters_.locked = recruiters_.needed == 0;
  guards_.locked = guards_.needed == 0;
  changed.Invoke();
}

IntAttrValue& Hiring::Spendable() const { return *Game::User().IslandCoins(island_); }
IntAttrValue& Hiring::Banked() const { return *Game::User().BankedCoins(island_); }
IntAttrValue& Hiring::HireCount(HireKind kind) const {
  return kind == HireKind::Recruiter ? *Game::User().RecruiterIdx(island_) : *Game::User().GuradIdx(island_);
}

}  // namespace GGame
