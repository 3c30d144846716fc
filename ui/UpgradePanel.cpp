/*
 * Builds the upgrade pop-up from the lines of the upgrade rules and keeps its rows in step with
 * the Upgrades model. BuildUpgradePanel makes the card and rows once; Open chooses the island and
 * draws each row. A press goes to the model, and rows are redrawn by the model's changed callback,
 * not by the press. Show alone decides whether a row displays a price, the maximum or the reason
 * it cannot sell.
 */
#include "ui/UpgradePanel.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/SpriteArt.h"
#include "ui/UIElements.h"
#include "ui/UIManager.h"

namespace GGame {
namespace {

using eng::Transform;

// These lengths are in the same units as the theme's sizes, with which they are added below.
constexpr float kCardRise = 220;  // above the screen's centre, clear of the joystick's lower third
constexpr float kCardWidth = 920;
constexpr float kHeader = 180;  // title and close button
constexpr glm::vec2 kRowSize{840, 200};
constexpr float kRowGap = 24;
constexpr glm::vec2 kBuySize{320, 150};
constexpr float kIcon = 72;
constexpr glm::vec4 kRowText{0.12f, 0.16f, 0.23f, 1.0f};
constexpr glm::vec4 kLevelColor{0.32f, 0.38f, 0.48f, 1.0f};
constexpr glm::vec4 kMaxShade{0.36f, 0.40f, 0.46f, 1.0f};

// Buttons call the panel through a handle: a press after the panel is gone does nothing.
UpgradePanel::Row BuildRow(Transform& card, const UpgradeLine& line, float y, const UITheme& theme,
                           eng::Ref<UpgradePanel> panel) {
  const auto& s = theme.sizes;
  Transform& t = MakeImage(card, std::string(UpgradeKindName(line.kind)) + "Row",
                           Place::At({0.5f, 1}, {0, y}, kRowSize), glm::vec4(1.0f), theme.sprites.panel)
                     .transform();
  // What remains after the buy button, the left margin and the button's half margin: 840 - 320 -
  // 72 = 448 at the default margin of 48.
  const float textWidth = kRowSize.x - kBuySize.x - 1.5f * s.margin;
  eng::ui::Text& caption = MakeLabel(t, "Caption", Place::At({0, 0.5f}, {s.margin, 34}, {textWidth, 80}), line.title,
                                     s.bodyFont * 0.9f, kRowText, eng::ui::TextAnchor::MiddleLeft);
  FitWidth(caption, textWidth);
  UpgradePanel::Row row{.kind = line.kind};
  row.level = &MakeLabel(t, UpgradePanel::kLevelText, Place::At({0, 0.5f}, {s.margin, -42}, {textWidth, 64}), "",
                         s.captionFont * 1.2f, kLevelColor, eng::ui::TextAnchor::MiddleLeft);
  eng::ui::Button& buy =
      MakeButton(t, UpgradePanel::BuyButton(line.kind), Place::At({1, 0.5f}, {-s.margin / 2, 0}, kBuySize),
                 theme.colors.button, theme.sprites.roundButton);
  // The kind is copied, so the callback does not depend on the rule line outliving this call.
  buy.onClick.Add([panel, kind = line.kind] {
    if (UpgradePanel* live = panel.Get()) live->Press(kind);
  });
  Transform& b = buy.transform();
  eng::GameObject& group = MakeElement(b, "Coin", Place::Stretch());
  row.priceGroup = &group;
  eng::ui::Image& icon = MakeImage(group.transform(), "Icon", Place::At({0, 0.5f}, {s.margin / 2, 0}, glm::vec2(kIcon)),
                                   theme.colors.coin, theme.sprites.coinIcon);
  icon.raycastTarget = false;
  row.currency = &icon;
  // Stretched over the button, then narrowed by kIcon and shifted by half of it: the right edge
  // stays and 72 units are left free on the left, so 320 becomes 248.
  row.price =
      &MakeLabel(group.transform(), UpgradePanel::kPriceText,
                 {{0, 0}, {1, 1}, {0.5f, 0.5f}, {kIcon / 2, 0}, {-kIcon, 0}}, "0", s.coinFont, theme.colors.text);
  eng::GameObject& max = MakeElement(b, "Max", Place::Stretch());
  eng::ui::Image& shade = MakeImage(max.transform(), "BG_Max", Place::Stretch(), kMaxShade);
  shade.sprite = MakeSprite(theme.sprites.roundButton, kBuySize);
  // The shade covers the whole button, so it is kept from catching touches meant for the button
  // beneath.
  shade.raycastTarget = false;
  row.maxText =
      &MakeLabel(max.transform(), "MaxText", Place::Stretch(), UpgradePanel::kMaxText, s.coinFont, theme.colors.text);
  // The price group and this overlay share the button's area; Show turns on exactly one of them.
  max.SetActive(false);
  row.max = &max;
  return row;
}

}  // namespace

std::string UpgradePanel::BuyButton(UpgradeKind kind) { return "upgrade" + std::string(UpgradeKindName(kind)); }

void UpgradePanel::Observe() {
  // The callback is never removed, so a second registration would redraw the rows twice on each
  // change.
  if (observing_) return;
  observing_ = true;
  // Through a handle, never removed: the model may go before the panel (a test's), and a gone panel is skipped.
  upgrades_.changed.Add([panel = eng::Ref<UpgradePanel>(this)](UpgradeKind, int island) {
    // Changes on other islands are skipped. A change of one kind redraws all the rows, not just
    // its own.
    if (const UpgradePanel* live = panel.Get(); live && island == live->island_)
      for (const Row& row : live->rows) live->Show(row);
  });
}

void UpgradePanel::Open(int islandIndex) {
  // Set before the loop, because Show reads level and price for island_.
  island_ = islandIndex;
  // The clamp serves the icon lookup only: index -1 shows the currency of entry 0, while island_
  // keeps -1.
  const size_t i = static_cast<size_t>(std::max(islandIndex, 0));
  for (const Row& row : rows) {
    // An island past the end of currencies leaves the icon as it was; one past the end of tints
    // changes the sprite but not the colour.
    if (eng::ui::Image* icon = row.currency.Get(); icon && i < currencies.size()) {
      icon->sprite = currencies[i];
      if (i < tints.size()) icon->color = tints[i];
    }
    Show(row);
  }
  gameObject().SetActive(true);
}

void UpgradePanel::Close() { gameObject().SetActive(false); }

bool UpgradePanel::IsOpen() const { return gameObject().activeSelf(); }

// A row has three states. With a next price on an earning island it shows that price. With a price
// on an island that is not earning, the overlay gives the reason in the smaller font. With no next
// price, the overlay shows the maximum text.
void UpgradePanel::Show(const Row& row) const {
  const UpgradeLine* line = upgrades_.Rules().Line(row.kind);
  // A kind without a line in the rules leaves its row untouched.
  if (!line) return;
  const int level = upgrades_.Level(row.kind, island_);
  if (eng::ui::Text* text = row.level.Get()) text->text = fmt::format("Level {}/{}", level, line->MaxLevel());
  const std::optional<int> price = upgrades_.NextPrice(row.kind, island_);
  const bool selling = price && Upgrades::Earning(island_);
  // With no next price the old number stays in the label, unseen because its group is hidden
  // below.
  if (eng::ui::Text* text = row.price.Get(); text && price) text->text = std::to_string(*price);
  if (eng::GameObject* group = row.priceGroup.Get()) group->SetActive(selling);
  if (eng::GameObject* max = row.max.Get()) max->SetActive(!selling);
  if (eng::ui::Text* why = row.maxText.Get()) {
    why->text = price ? kNotEarningText : kMaxText;
    why->fontSize = price ? reasonFont : maxFont;
  }
}

void UpgradePanel::Press(UpgradeKind kind) {
  // Lack of cash is the one result answered here, with the manager's hint; without a live manager
  // the press stays silent.
  if (upgrades_.Buy(kind, island_) == UpgradeBuy::NotEnoughCash)
    if (UIManager* screens = UIManager::Instance()) screens->ShowNoMoney();
}

UpgradePanel& BuildUpgradePanel(eng::GameObject& slot, const UITheme& theme, Upgrades& upgrades) {
  const auto& s = theme.sizes;
  const std::vector<UpgradeLine>& lines = upgrades.Rules().lines;
  // Header, one row and gap per line, and a bottom margin: three lines give 180 + 3 * 224 + 48 =
  // 900 at the default margin.
  const float height = kHeader + static_cast<float>(lines.size()) * (kRowSize.y + kRowGap) + s.margin;
  Transform& card = MakeImage(slot.transform(), "Panel", Place::At({0.5f, 0.5f}, {0, kCardRise}, {kCardWidth, height}),
                              theme.colors.panel, theme.sprites.panel)
                        .transform();
  MakeLabel(card, "Title", Place::At({0.5f, 1}, {0, -s.margin}, {kCardWidth, 120}), "Upgrades", s.titleFont,
            theme.colors.text);
  eng::ui::Button& close =
      MakeButton(card, UpgradePanel::kCloseButton,
                 Place::At({1, 1}, {-s.margin / 2, -s.margin / 2}, glm::vec2(s.iconButton * 0.7f)), theme.colors.button,
                 theme.sprites.roundButton, theme.sprites.closeIcon, theme.colors.buttonIcon);
  close.gameObject().AddComponent<eng::ui::BackTarget>();
  // Added before the rows, since each buy button captures a handle to the panel.
  auto& panel = *slot.AddComponent<UpgradePanel>(upgrades);
  panel.maxFont = s.coinFont;
  // The reason text is scaled down from the coin font: 64 gives about 37.
  panel.reasonFont = s.coinFont * 0.58f;
  const eng::Ref<UpgradePanel> ref = &panel;
  // Rows start below the header and step down by 224: -180, -404, -628.
  float y = -kHeader;
  for (const UpgradeLine& line : lines) {
    panel.rows.push_back(BuildRow(card, line, y, theme, ref));
    y -= kRowSize.y + kRowGap;
  }
  close.onClick.Add([ref] {
    if (UpgradePanel* live = ref.Get()) live->Close();
  });
  // Rows still hold their starting text here; Open, or a change on the panel's island, fills them
  // in.
  panel.Observe();
  return panel;
}

}  // namespace GGame
