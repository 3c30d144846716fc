/*
 * Sells recruiters and guards for the selected island's coins and keeps the panel's two rows up to
 * date. Init loads the island's price lists and the hire indices; a Row bundles pointers to one
 * kind's members, so that Refresh, ShowMax and Buy serve both. The setters of the two allowance
 * counters fire events that recompute the row locks and redraw. Tutorial locks are written over
 * those results, so they have to be set after a purchase has changed its counter.
 */
#include "game/crowd/HirePop.h"

#include <spdlog/spdlog.h>

#include <string>

#include "ads/Ads.h"
#include "ads/BannerAd.h"
#include "audio/ActFeedback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GamePlay.h"
#include "game/core/PlayerController.h"
#include "game/core/Progression.h"
#include "game/core/TutorialStep.h"
#include "game/crowd/Recruiter.h"
#include "game/crowd/ZoneContact.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/HirePanelScreen.h"
#include "ui/UIManager.h"

namespace GGame {

namespace {
// The first island's tutorial locks: the recruiter row after two hires, the guard row after the third and sixth.
constexpr int kTutorialRecruiters = 2;
// Compared with the index before the hire, so 2 stands for the third guard and 5 for the sixth.
constexpr int kTutorialGuardsFirst = 2;
constexpr int kTutorialGuardsSecond = 5;
}  // namespace

HirePop* HirePop::Current() {
  UIManager* screens = UIManager::Instance();
  return screens ? dynamic_cast<HirePop*>(screens->HirePop.Get()) : nullptr;
}

// --- counters

void HirePop::SetRecuCanBuy(int value) {
  // Stored before the event fires, because the listener's redraw reads the counter through the
  // row.
  m_value = value;
  onChanged.Invoke(value);
}

void HirePop::SetGuardCanBuy(int value) {
  m_value1 = value;
  onChanged1.Invoke(value);
}

void HirePop::GiveBack(bool recruit) {
  if (recruit) SetRecuCanBuy(m_value + 1);
  else SetGuardCanBuy(m_value1 + 1);
}

void HirePop::RecuCountChange(int i) {
  // A counter at 0 locks the row and any other value unlocks it, so going from 0 to 1 through
  // GiveBack opens it again.
  RecuIsmax = i == 0;
  InitRecu();
}

void HirePop::GuardCountChange(int i) {
  ismax = i == 0;
  InitGruad();
}

void HirePop::Awake() {
  first = false;
  recuSub_ = onChanged.Add([this](int i) { RecuCountChange(i); });
  guardSub_ = onChanged1.Add([this](int i) { GuardCountChange(i); });
}

void HirePop::OnEnable() {
  // Both locks are worked out again from the counters each time the panel is shown, replacing what
  // was set before.
  RecuCountChange(m_value);
  GuardCountChange(m_value1);
}

void HirePop::OnDestroy() {
  onChanged.Remove(recuSub_);
  onChanged1.Remove(guardSub_);
}

// --- profile values

IntAttrValue& HirePop::GetCoins() const { return *Game::User().IslandCoins(IsNum); }
// The profile entry is dereferenced directly, so IsNum must name an existing island; Init falls
// back to 0 for an index the rules do not know.
IntAttrValue& HirePop::GetCoins_1() const { return *Game::User().BankedCoins(IsNum); }
IntAttrValue& HirePop::GetRecus() const { return *Game::User().RecruiterIdx(IsNum); }
IntAttrValue& HirePop::GetGurads() const { return *Game::User().GuradIdx(IsNum); }

int HirePop::GuideStep() const { return guideManager.GuideIdx(); }

void HirePop::SetGuideStep(int step) { guideManager.SetGuideIdx(step); }

// --- banner

void HirePop::HideBanner() {
  if (Ads* ads = Ads::Instance()) ads->HideBanner();
}

void HirePop::RequireBanner() {
  if (BannerAd* banner = BannerAd::Instance()) banner->Require();
}

// --- island selection

void HirePop::Init(int IsNums) {
  // Panel indices start at 0 and the rules' islands at 1, so index 0 asks for island 1.
  const IslandRules* island = Rules().Island(IsNums + 1);
  if (!island) {
    spdlog::error("HirePop: island index {} is outside 0 to {}; the first island's lists are used", IsNums,
                  Rules().IslandCount() - 1);
    IsNums = 0;
    island = Rules().Island(1);
  }
  IsNum = IsNums;
  recuiters = island ? island->recruiterPrices : std::vector<int>{};
  gurad = island ? island->guardPrices : std::vector<int>{};
  // On the first island an unfinished guide locks the guard row at the start; other islands begin
  // with both rows open.
  if (IsNum == 0) {
    if (!Game::User().FinishGuide.Value()) ismax = true;
  } else {
    ismax = false;
    RecuIsmax = false;
  }
  // The indices must be loaded before the rows are drawn, since Refresh uses them to look up the
  // price.
  RecuIdx = GetRecus().Value();
  GuradIdx = GetGurads().Value();
  InitGruad();
  InitRecu();
  Coins1 = GetCoins().Value();
}

// --- rows

HirePop::Row HirePop::RecuRow() {
  return {&recuiters, &RecuIdx,      &RecuIsmax, &m_value, &RecuraMax,     &BG_RecuMax,
          &Coin_Recu, &CoinNum_Recu, &Max_Recu,  &RecuBg,  kChangeRecuCall};
}

HirePop::Row HirePop::GuardRow() {
  return {&gurad,      &GuradIdx,      &ismax,     &m_value1, &GuradMax,       &BG_GuradMax,
          &Coin_Gurad, &CoinNum_Gurad, &Max_Gurad, &GuardBg,  kChangeGuardCall};
}

void HirePop::Refresh(const Row& row) {
  // The index is the next price to pay: with three prices, 0 to 2 can be sold and 3 is used up. A
  // used-up list takes precedence over a lock, and a lock gives the spent allowance as its reason
  // before the tutorial.
  const bool usedUp = *row.index >= static_cast<int>(row.prices->size()) || *row.index < 0;
  const char* lock = *row.canBuy <= 0 ? HirePanelScreen::kNoneNeededText : HirePanelScreen::kTutorialLockText;
  ShowMax(row, usedUp ? HirePanelScreen::kMaxText : *row.locked ? lock : nullptr);
}

// A null text means the row can sell. The index must then lie inside the price list, because the
// price is read without a range check.
void HirePop::ShowMax(const Row& row, const char* cannotSell) {
  const bool max = cannotSell != nullptr;
  *row.atMax = max;
  if (!max)
    if (eng::ui::Text* price = row.price->Get()) price->text = std::to_string((*row.prices)[size_t(*row.index)]);
  if (max)
    if (eng::GameObject* label = row.maxLabel->Get())
      if (auto* text = label->GetComponent<eng::ui::Text>(); text && text->text != cannotSell) {
        // Comparing through string_view compares the characters; two plain pointers would compare
        // addresses.
        const bool reason = cannotSell != std::string_view(HirePanelScreen::kMaxText);
        // The font the panel was built with is the price's; a reason's two lines take a share of it.
        if (eng::ui::Text* price = row.price->Get())
          text->fontSize =
              price->fontSize * (reason ? HirePanelScreen::kReasonFontShare : HirePanelScreen::kMaxFontShare);
        text->text = cannotSell;
      }
  SetShown(*row.coinGroup, !max);
  SetShown(*row.maxBg, max);
  SetShown(*row.maxLabel, max);
}

void HirePop::InitRecu() { Refresh(RecuRow()); }
void HirePop::InitGruad() { Refresh(GuardRow()); }
void HirePop::MaxRecruiter() { ShowMax(RecuRow(), HirePanelScreen::kMaxText); }
void HirePop::NoMaxRecruiter() { ShowMax(RecuRow(), nullptr); }
void HirePop::MaxGurad() { ShowMax(GuardRow(), HirePanelScreen::kMaxText); }
void HirePop::NoMaxGurad() { ShowMax(GuardRow(), nullptr); }

void HirePop::ChangeImg() {
  // Level 1 gives entry 0. A level of 0 would wrap to a huge size_t, which the range check below
  // turns away.
  const size_t island = static_cast<size_t>(Game::User().LevelNum() - 1);
  if (island >= sprites.size()) return;
  for (eng::ui::Image* img : {Recuimg.Get(), Guardimg.Get()}) {
    if (!img) continue;
    img->sprite = sprites[island];
    if (island < tints.size()) img->color = tints[island];
  }
}

void HirePop::ChangeRecu() {
  if (eng::ui::Image* bg = RecuBg.Get(); bg && !colors.empty()) bg->color = colors[0];
}

void HirePop::ChangeGuard() {
  if (eng::ui::Image* bg = GuardBg.Get(); bg && !colors.empty()) bg->color = colors[0];
}

// --- purchases

PlayerController* HirePop::Avatar() const {
  GamePlay* controller = GamePlay::Instance();
  return controller ? controller->player.Get() : nullptr;
}

bool HirePop::HasRoomForUnit() const {
  const PlayerController* avatar = Avatar();
  return avatar && avatar->GetPerSonIdx() >= 0 && avatar->GetRecuPerSonIdx() >= 0;
}

bool HirePop::Buy(const Row& row, IntAttrValue& count, const Prefab& prefab, bool recruit) {
  if (*row.locked) return false;
  Coins1 = GetCoins().Value();
  if (eng::ui::Image* bg = row.bg->Get(); bg && colors.size() > 1) bg->color = colors[1];
  const bool isRecu = row.index == &RecuIdx;
  // The flash colour goes back after kFlashSeconds. The callback captures a bool and not the row,
  // because callers pass a temporary Row that is gone by then.
  Invoke(row.resetCall, kFlashSeconds, [this, isRecu] { isRecu ? ChangeRecu() : ChangeGuard(); });
  const bool offered = !*row.atMax && *row.index >= 0 && *row.index < static_cast<int>(row.prices->size());
  // A row without an offer gets price 0 only to avoid reading past the list; the next test refuses
  // it anyway.
  const int price = offered ? (*row.prices)[static_cast<size_t>(*row.index)] : 0;
  // A unit the avatar cannot take would be paid for and left behind, so the hire is refused; coins would not
  // help then, so that hint wins over the no-money one.
  const bool full = offered && !HasRoomForUnit();
  if (!offered || full || Coins1 < price) {
    // The full hint needs an offer, so a row with nothing to sell shows the no-money hint.
    if (UIManager* screens = UIManager::Instance()) full ? screens->ShowFull() : screens->ShowNoMoney();
    return false;
  }
  Coins1 -= price;
  GetCoins().SetValue(Coins1);
  // The setter redraws at once, still with the old index, so the callers refresh the row again
  // after Buy returns. Going from 1 to 0 also locks the row.
  if (recruit) SetRecuCanBuy(m_value - 1);
  else SetGuardCanBuy(m_value1 - 1);
  *row.index += 1;
  eng::Trace::Event("hire", {{"kind", recruit ? "recruiter" : "guard"}, {"island", IsNum + 1}, {"price", price}});
  ActFeedback::Play(Act::Hire);
  if (eng::GameObject* made = prefab ? prefab(nullptr) : nullptr) {
    PlayerController* avatar = Avatar();
    // The avatar cannot be null here, since HasRoomForUnit has already required one.
    made->transform().setPosition(avatar->transform().position());
    if (auto* unit = made->GetComponent<Recruiter>()) {
      // Buy advances only the panel's own index; the profile's counter is passed to the unit
      // together with the coins and the price.
      unit->InitRe(GetCoins(), count, price);
      avatar->AddRecuiterePerson(*unit);
    }
  }
  return true;
}

void HirePop::BuyRecu() {
  if (!Buy(RecuRow(), GetRecus(), recruiter, true)) return;
  // Set after Buy, whose counter event rewrites RecuIsmax and would undo an earlier lock.
  if (RecuIdx == kTutorialRecruiters && IsNum == 0) {
    RecuIsmax = true;
    SetGuideStep(TutorialStep::OpenBusStop);
  }
  InitRecu();
}

void HirePop::BuyGurad() {
  if (!Buy(GuardRow(), GetGurads(), zelmoGuard, false)) return;
  // The index has already moved on, so the third hire leaves it at 3 and passes 2.
  AfterGuardHire(GuradIdx - 1);
  InitGruad();
}

void HirePop::AfterGuardHire(int k) {
  if (IsNum != 0) return;
  if (k == kTutorialGuardsFirst) {
    ismax = true;
    // The row locks in any case, but the guide moves on only from the step that asked for these
    // guards, so a later step is not set back.
    if (GuideStep() == TutorialStep::HireGuards) SetGuideStep(TutorialStep::OpenDorm);
  } else if (k == kTutorialGuardsSecond) {
    ismax = true;
    if (GuideStep() == TutorialStep::HireMoreGuards) SetGuideStep(TutorialStep::OpenRedLightRoom);
  }
}

void HirePop::Close() {
  gameObject().SetActive(false);
  RequireBanner();
}

}  // namespace GGame
