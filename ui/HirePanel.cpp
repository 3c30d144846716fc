/*
 * Keeps the two hiring rows in step with the Hiring model and turns presses into purchases.
 * MountHirePanel builds the objects, fills the panel's row references and wires the buttons; after
 * that the model's changed event drives Refresh, which redraws both rows from the current offers.
 * A press goes the other way, through Press to Hiring::Buy, and the result picks the hint. The
 * rows hold no state beyond what they draw, so Refresh may be called again whenever the model may
 * have moved.
 */
#include "ui/HirePanel.h"

#include <spdlog/spdlog.h>

#include <string>
#include <string_view>

#include "audio/ActFeedback.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Hiring.h"
#include "game/core/Progression.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/HirePanelScreen.h"
#include "ui/SpriteArt.h"
#include "ui/UIManager.h"

namespace GGame {
namespace {

constexpr const char* kSlotName = "HirePop";
constexpr glm::vec2 kCurrencyIconSize{80.0f};

// Skips an object that is gone or already in the wanted state, so repeated refreshes make no
// needless SetActive calls.
void Show(const eng::Ref<eng::GameObject>& object, bool shown) {
  if (eng::GameObject* o = object.Get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

// Null means the row can sell, and ShowRow tests for exactly that. A new offer that blocks a sale
// needs a text here, or the row would show a price.
const char* CannotSellText(HireOffer offer) {
  switch (offer) {
    case HireOffer::Offered: return nullptr;
    case HireOffer::UsedUp: return HirePanelScreen::kMaxText;
    case HireOffer::NoneNeeded: return HirePanelScreen::kNoneNeededText;
    case HireOffer::HeldByTutorial: return HirePanelScreen::kTutorialLockText;
  }
  return nullptr;
}

HirePanel::RowView ViewOf(const HirePanelRow& row) {
  return {.background = row.background,
          .currency = row.currency,
          .priceGroup = row.priceGroup,
          .price = row.price,
          .maxBackground = row.maxBackground,
          .maxLabel = row.maxLabel};
}

// Buttons call the panel through a handle: a press after the panel is gone does nothing.
void OnPress(eng::ui::Button* button, HirePanel& panel, HireKind kind) {
  if (!button) return;
  button->onClick.Add([ref = eng::Ref<HirePanel>(&panel), kind] {
    if (HirePanel* live = ref.Get()) live->Press(kind);
  });
}

}  // namespace

void HirePanel::Awake() {
  changedSub_ = hiring_.changed.Add([this] { Refresh(); });
  hiredSub_ = hiring_.hired.Add([](HireKind, int) { ActFeedback::Play(Act::Hire); });
}

void HirePanel::OnEnable() { hiring_.LockRowsByNeed(); }

void HirePanel::OnDestroy() {
  hiring_.changed.Remove(changedSub_);
  hiring_.hired.Remove(hiredSub_);
}

void HirePanel::Refresh() {
  ShowRow(HireKind::Guard);
  ShowRow(HireKind::Recruiter);
}

void HirePanel::ShowRow(HireKind kind) {
  RowView& row = RowOf(kind);
  const char* why = CannotSellText(hiring_.Offer(kind));
  if (!why)
    if (eng::ui::Text* price = row.price.Get()) price->text = std::to_string(hiring_.NextPrice(kind));
  if (why) ShowCannotSell(row, why);
  // Price and reason exclude each other: a null reason shows the price group and hides both
  // maximum objects, a text does the reverse.
  Show(row.priceGroup, !why);
  Show(row.maxBackground, why != nullptr);
  Show(row.maxLabel, why != nullptr);
}

void HirePanel::ShowCannotSell(RowView& row, const char* why) {
  eng::GameObject* label = row.maxLabel.Get();
  auto* text = label ? label->GetComponent<eng::ui::Text>() : nullptr;
  // The label is built with "MAX" at the price's font size, so an unchanged text already has the
  // right size.
  if (!text || text->text == why) return;
  // Compared by content, not by pointer. With a price font of 50, a reason gets 50 * 0.58 = 29 and
  // "MAX" keeps 50.
  const bool reason = why != std::string_view(HirePanelScreen::kMaxText);
  // The font the panel was built with is the price's; a reason's two lines take a share of it.
  if (eng::ui::Text* price = row.price.Get())
    text->fontSize = price->fontSize * (reason ? HirePanelScreen::kReasonFontShare : HirePanelScreen::kMaxFontShare);
  text->text = why;
}

void HirePanel::Flash(HireKind kind) {
  RowView& row = RowOf(kind);
  if (eng::ui::Image* bg = row.background.Get(); bg && colors.size() > 1) bg->color = colors[1];
  const char* call = kind == HireKind::Recruiter ? kChangeRecuCall : kChangeGuardCall;
  // The callback looks the row up again when it fires, because the image may be gone by then.
  Invoke(call, kFlashSeconds, [this, kind] {
    if (eng::ui::Image* bg = RowOf(kind).background.Get(); bg && !colors.empty()) bg->color = colors[0];
  });
}

void HirePanel::Press(HireKind kind) {
  if (hiring_.Locked(kind)) return;  // silently: no flash, no hint
  // Flashes before buying, so a refused purchase still answers the press.
  Flash(kind);
  switch (hiring_.Buy(kind)) {
    case HireResult::NoRoom: hints_.ShowFull(); break;
    case HireResult::UsedUp:
    case HireResult::TooPoor: hints_.ShowNoMoney(); break;
    case HireResult::Bought:
    case HireResult::NoneNeeded:
    case HireResult::HeldByTutorial: break;
  }
}

void HirePanel::ChangeImg() {
  // Levels count from 1, so level 3 uses sprites[2]. Level 0 gives -1, which the cast turns into a
  // huge index, so the size check below covers both ends.
  const size_t island = static_cast<size_t>(Game::User().LevelNum() - 1);
  if (island >= sprites.size()) return;
  for (eng::ui::Image* img : {recruiterRow.currency.Get(), guardRow.currency.Get()}) {
    if (!img) continue;
    img->sprite = sprites[island];
    if (island < tints.size()) img->color = tints[island];
  }
}

HirePanel* MountHirePanel(UIManager& screens, Hiring& hiring, HirePanelDoor& door) {
  // A second mount returns the first panel and ignores the hiring and door passed in.
  if (HirePanel* existing = screens.HirePop.Get()) return existing;
  eng::Transform* slot = screens.transform().Find(kSlotName);
  if (!slot) {
    spdlog::error("the interface has no \"{}\" slot; the hiring panel is left out", kSlotName);
    return nullptr;
  }
  const UITheme theme;
  const HirePanelScreen look = BuildHirePanelScreen(slot->gameObject(), theme);
  auto* panel = slot->gameObject().AddComponent<HirePanel>(hiring, screens, door);
  panel->recruiterRow = ViewOf(look.recruiter);
  panel->guardRow = ViewOf(look.guard);
  panel->sprites = MakeSprites(CurrencyIcons(), kCurrencyIconSize);
  panel->tints = CurrencyColors();
  OnPress(look.recruiter.buy, *panel, HireKind::Recruiter);
  OnPress(look.guard.buy, *panel, HireKind::Guard);
  if (look.close)
    look.close->onClick.Add([ref = eng::Ref<HirePanel>(panel)] {
      if (HirePanel* live = ref.Get()) live->Close();
    });
  screens.HirePop = panel;
  // The row references were filled after the component was attached, so the first prices need this
  // explicit draw.
  panel->Refresh();
  return panel;
}

}  // namespace GGame
