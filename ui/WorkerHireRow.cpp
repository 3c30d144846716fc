/*
 * Polls the hiring state instead of listening for changes: Update reads the current island, shows
 * or hides the strip and has Show refresh both buttons from price and balance. A tap goes through
 * Hire to the model, and its outcome appears at the next Update. AddWorkerRow puts the behaviour
 * on the panel's slot, not on the strip, so hiding the strip leaves the object that runs Update
 * alone.
 */
#include "ui/WorkerHireRow.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/crowd/IslandWorkers.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/HirePanelScreen.h"
#include "ui/UIElements.h"
#include "ui/UITheme.h"

namespace GGame {
namespace {

// Just under the panel's card (its foot is 200 below the centre), so the coin counter above stays in view; low
// enough for the card, high enough that the joystick's rest point below stays free.
constexpr glm::vec2 kStripSize{920, 150};
constexpr float kStripRise = -290;
constexpr glm::vec2 kButtonSize{300, 124};
constexpr glm::vec4 kShort{0.55f, 0.55f, 0.55f, 1.0f};

const char* Title(WorkerKind kind) { return kind == WorkerKind::Leader ? "Leader" : "Collector"; }

}  // namespace

void WorkerHireRow::Hire(WorkerKind kind) { model_.Hire(Game::User().LevelNum(), kind); }

void WorkerHireRow::Update() {
  const int island = Game::User().LevelNum();
  const bool offered = IslandWorkers::Offered(island);
  if (eng::GameObject* look = strip.Get(); look && look->activeSelf() != offered) look->SetActive(offered);
  if (!offered) return;
  Show(WorkerKind::Leader, leader.Get(), leaderText.Get(), island);
  Show(WorkerKind::Collector, collector.Get(), collectorText.Get(), island);
}

void WorkerHireRow::Show(WorkerKind kind, eng::ui::Button* button, eng::ui::Text* text, int island) const {
  if (!button || !text) return;
  const std::optional<int> price = IslandWorkers::Price(island, kind);
  // LevelNum counts islands from 1, IslandCoins from 0: island 1 reads index 0.
  const IntAttrValue* balance = Game::User().IslandCoins(island - 1);
  // A balance equal to the price is enough. With no price left this is false, so "MAX" is dimmed
  // too.
  const bool affordable = price && balance && balance->Value() >= *price;
  std::string shown = price ? fmt::format("{}\n{}", Title(kind), *price)
                            : fmt::format("{}\n{}", Title(kind), HirePanelScreen::kMaxText);
  // Runs on every Update while workers are offered, so an unchanged label is not assigned again.
  if (text->text != shown) text->text = std::move(shown);
  text->color = affordable ? glm::vec4(1.0f) : kShort;
}

WorkerHireRow* AddWorkerRow(eng::GameObject& panelSlot, IslandWorkers& model, const UITheme& theme) {
  const auto& s = theme.sizes;
  eng::GameObject& strip =
      MakeImage(panelSlot.transform(), "Workers", Place::At({0.5f, 0.5f}, {0, kStripRise}, kStripSize),
                theme.colors.panel, theme.sprites.panel)
          .gameObject();
  MakeLabel(strip.transform(), "Caption", {{0, 0}, {0.3f, 1}, {0, 0.5f}, {s.margin, 0}, {0, 0}}, "Workers", s.bodyFont,
            theme.colors.text, eng::ui::TextAnchor::MiddleLeft);
  auto* row = panelSlot.AddComponent<WorkerHireRow>(model);
  row->strip = &strip;
  auto button = [&](const char* name, float x, WorkerKind kind, eng::Ref<eng::ui::Button>& held,
                    eng::Ref<eng::ui::Text>& label) {
    eng::ui::Button& b = MakeButton(strip.transform(), name, Place::At({0.5f, 0.5f}, {x, 0}, kButtonSize),
                                    theme.colors.button, theme.sprites.roundButton);
    label = &MakeLabel(b.transform(), "Price", Place::Stretch(), "", s.hintFont * 0.8f, theme.colors.text);
    held = &b;
    // The handler holds a Ref and looks it up at each tap, so a tap after the row is gone does
    // nothing.
    b.onClick.Add([ref = eng::Ref<WorkerHireRow>(row), kind] {
      if (WorkerHireRow* live = ref.Get()) live->Hire(kind);
    });
  };
  button(WorkerHireRow::kLeaderButton, 0, WorkerKind::Leader, row->leader, row->leaderText);
  // With buttons 300 wide, an offset of 305 leaves a gap of 5 after the leader's.
  button(WorkerHireRow::kCollectorButton, 305, WorkerKind::Collector, row->collector, row->collectorText);
  // Stays hidden until an Update finds workers offered on the current island.
  strip.SetActive(false);
  return row;
}

}  // namespace GGame
