#include "game/crowd/MoneyTable.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Trace.h"
#include "engine/core/TweenManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/TextMesh.h"
#include "game/core/GameActs.h"
#include "game/core/Hiring.h"
#include "game/core/IncomeBoost.h"
#include "game/core/PlayerController.h"
#include "game/core/Tutorial.h"
#include "game/crowd/ZoneContact.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace GGame {

namespace {
constexpr const char* kCashEvent = "cash";
constexpr const char* kTutorialEndEvent = "tutorial_end";

// A height below 0 holds no bundles: it is damage, and is stored as 0. Any height above is the player's money.
int StoredHeight(IntAttrValue& height) {
  const int stored = height.Value();
  if (stored >= 0) return stored;
  spdlog::warn("profile: {} is {}, below 0; 0 is kept", height.Name, stored);
  height.SetValue(0);
  return 0;
}

}  // namespace

// Fills columns first, then rows, then layers. This needs kLayerSlots to be a multiple of
// kRowSlots; index kLayerSlots is then column 0, row 0, one layer up.
glm::vec3 MoneyTable::SlotPosition(glm::vec3 start, int index) {
  const int layer = index / kLayerSlots;
  const int row = (index % kLayerSlots) / kRowSlots;
  const int column = index % kRowSlots;
  return start + kColumnStep * static_cast<float>(column) + kLayerStep * static_cast<float>(layer) +
         kRowStep * static_cast<float>(row);
}

// Bundles beyond the last slot share its position, so the stack can hold more than kSlotCount
// without reading past the array.
glm::vec3 MoneyTable::Slot(int index) const { return emptys[static_cast<size_t>(std::min(index, kSlotCount - 1))]; }

void MoneyTable::Start() {
  Cashcount *= 2;
  for (int i = 0; i < kSlotCount; ++i) emptys[static_cast<size_t>(i)] = SlotPosition(StartPos, i);
  Init();
  // Through a handle, never removed: the model may go before the table (a test's), and a gone table is skipped.
  upgrades_.changed.Add([table = eng::Ref<MoneyTable>(this)](UpgradeKind kind, int island) {
    if (MoneyTable* live = table.Get();
        live && kind == UpgradeKind::BundleValue && island == live->IsNum && live->height_ > 0)
      live->ShowTotal();
  });
}

int MoneyTable::BundleValue() const { return upgrades_.ScaledWhole(UpgradeKind::BundleValue, IsNum, Cashcount); }

void MoneyTable::Init() {
  IntAttrValue* height = GetValue();
  height_ = height ? StoredHeight(*height) : 0;
  for (int i = 0; i < ToDraw() && cash; ++i) {
    eng::GameObject* bundle = cash(&transform());
    if (!bundle) break;
    bundle->transform().setLocalPosition(Slot(i));
    objs.push_back(bundle);
  }
  if (height_ > 0) ShowTotal();
}

int MoneyTable::ToDraw() const { return std::min(Landed(), kMaxDrawn); }

IntAttrValue* MoneyTable::GetValue() const { return Game::User().MoneyTable(num); }

void MoneyTable::ShowTotal() {
  if (eng::render::TextMesh* label = text.Get())  // null: a table built without its label only counts
    label->text = fmt::format("${}", static_cast<int64_t>(Landed()) * BundleValue());
}

void MoneyTable::Pay() {
  if (height_ == INT_MAX) return;  // a stack the store cannot count further
  ++height_;
  ++rising_;
  if (IntAttrValue* height = GetValue()) height->SetValue(height_);
}

void MoneyTable::Land(eng::GameObject* bundle) {
  if (rising_ > 0) --rising_;
  std::erase_if(objs, [](const eng::Ref<eng::GameObject>& b) { return !b; });
  if (bundle && static_cast<int>(objs.size()) >= ToDraw()) {
    eng::Destroy(*bundle);  // above what is drawn
  } else if (bundle) {
    bundle->transform().SetParent(&transform(), true);
    const int below = static_cast<int>(objs.size());
    objs.push_back(bundle);
    eng::Tweens::LocalMove(bundle->transform(), Slot(below), kFlightSeconds);
  }
  ShowTotal();
}

void MoneyTable::OnTriggerEnter(eng::Collider& other) {
  if (PlayerController* carrier = CarrierOf(other)) Collect(*carrier);
}

void MoneyTable::OnTriggerStay(eng::Collider& other) {
  if (PlayerController* carrier = CarrierOf(other)) Collect(*carrier);
}

void MoneyTable::Collect(PlayerController& avatar) {
  std::erase_if(objs, [](const eng::Ref<eng::GameObject>& bundle) { return !bundle; });
  if (Landed() > 0) TakeTop(avatar);
  TutorialEnd();
}

// The top drawn bundle, or a new one at the top slot when the stack holds more than is drawn.
eng::GameObject* MoneyTable::TopForFlight() {
  if (static_cast<int>(objs.size()) > ToDraw()) {
    eng::GameObject* bundle = objs.back().Get();
    objs.pop_back();
    eng::Tweens::Kill(bundle->transform());
    return bundle;
  }
  eng::GameObject* bundle = cash ? cash(&transform()) : nullptr;
  if (bundle) bundle->transform().setLocalPosition(Slot(Landed()));
  return bundle;
}

void MoneyTable::TakeTop(PlayerController& avatar) {
  --height_;
  eng::GameObject* bundle = TopForFlight();
  const int value = IncomeBoost::Boosted(links_.WithSeasonBonus(BundleValue()));
  bool credited = false;
  {
    // The bundle's value is the player's from the moment it leaves: one commit with the table's new height.
    eng::PreferenceTransaction together(eng::Prefs());
    if (IntAttrValue* height = GetValue()) height->SetValue(height_);
    credited = wallet_.Earn(IsNum, value);
  }
  if (credited) {
    eng::Trace::Event(
        kCashEvent,
        {{"island", IsNum + 1}, {"spendable", wallet_.Spendable(IsNum)}, {"banked", wallet_.Banked(IsNum)}});
    avatar.onBanked(value);
  }

  GameActs::Raise(Act::CashPickUp);
  if (!bundle) {
    ShowTotal();
    return;
  }
  ++inFlight_;
  eng::Tweens::Scale(bundle->transform(), glm::vec3(0.0f), kFlightSeconds);
  eng::Ref<eng::GameObject> flying = bundle;
  eng::Ref<MoneyTable> table = this;
  eng::Tweens::Move(bundle->transform(), avatar.transform().position() + glm::vec3(0, kFlightRise, 0), kFlightSeconds)
      .OnComplete([flying, table] {
        // Either may be gone: a scene change takes the table and its bundles with it.
        if (MoneyTable* t = table.Get()) {
          if (eng::GameObject* b = flying.Get()) t->Arrived(*b);
        } else if (eng::GameObject* b = flying.Get()) {
          eng::Destroy(*b);
        }
      });
  links_.PulseCoinIcon(true);
  links_.CoinToCounter(bundle->transform().position());
}

void MoneyTable::Arrived(eng::GameObject& bundle) {
  --inFlight_;
  if (Landed() == 0) links_.PulseCoinIcon(false);
  ShowTotal();
  eng::Destroy(bundle);
}

void MoneyTable::TutorialEnd() {
  if (!First || tutorial_.Step() != kGuideCollectStep) return;
  First = false;
  if (tutorial_.Finished()) return;
  tutorial_.Finish();
  eng::Trace::Event(kTutorialEndEvent);
  links_.TutorialFinished();
  hiring_.OpenRows();
}

}  // namespace GGame
