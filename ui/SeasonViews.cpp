/*
 * Hangs the season's offer buttons and bonus note onto an interface that already exists. Each part
 * finds its anchor, creates the visible element under it, then attaches a SeasonButton or
 * SeasonBadge that does the showing and hiding from then on. A missing anchor is logged and that
 * part is left out.
 */
#include "ui/SeasonViews.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/GameScreen.h"
#include "ui/InterfaceBuilder.h"
#include "ui/PopupParts.h"
#include "ui/SeasonBadge.h"
#include "ui/SeasonButton.h"
#include "ui/UIElements.h"
#include "ui/UIManager.h"

namespace GGame {
namespace {

constexpr glm::vec2 kTopLeft{0, 1}, kBelow{0.5f, 0};
constexpr float kBadgeWidth = 190;

// Under the banner's line, so the line still reads; the banner itself keeps taking no touches.
void BuildBannerOffer(UIManager& ui, const UITheme& theme, Season& season) {
  eng::Transform* banner = ui.transform().Find("AllIslandsOpen");
  // The pill is looked up only if the outer object was found, so one null check covers both names.
  eng::Transform* pill = banner ? banner->Find("Banner") : nullptr;
  if (!pill) {
    spdlog::error("the interface has no all-islands banner; the new season is offered on the HUD only");
    return;
  }
  const auto& s = theme.sizes;
  // The button's top centre hangs from the pill's bottom centre, one margin lower, so it follows
  // the pill if that is resized.
  const Place under{kBelow, kBelow, {0.5f, 1}, {0, -s.margin}, {s.popupWidth * 0.6f, s.rowHeight}};
  eng::ui::Button& button =
      MakeButton(*pill, SeasonButton::kBannerButton, under, theme.colors.button, theme.sprites.pill);
  MakeLabel(button.transform(), "Text", Place::Stretch(), theme.texts.newSeason, s.bodyFont, theme.colors.buttonIcon)
      .raycastTarget = false;
  // The component sits on the pill, not on the button it hides, so hiding the button does not
  // switch off the object that polls for showing it again.
  pill->gameObject().AddComponent<SeasonButton>(season, button.gameObject(), SeasonButton::kBannerButton);
}

// Fourth in the left column, so the all-islands banner, below the first two rows, leaves it clear.
void BuildHudOffer(eng::Transform& idle, const UITheme& theme, Season& season) {
  // A separate holder stays active while the button inside it comes and goes, which keeps the
  // polling component running.
  eng::GameObject& holder = MakeElement(idle, "Season", Place::Stretch());
  eng::ui::Button& button =
      CornerButton(holder.transform(), SeasonButton::kHudButton, kTopLeft, theme.sprites.newIcon, theme, 3);
  AddCaption(button, theme.texts.newSeason, theme);
  holder.AddComponent<SeasonButton>(season, button.gameObject(), SeasonButton::kHudButton);
}

// Under the coin counter, which always shows; the corner buttons stand on either side.
void BuildBadge(eng::GameObject& counter, const UITheme& theme, Season& season) {
  const auto& s = theme.sizes;
  const Place under{kBelow, kBelow, {0.5f, 1}, {0, -s.margin * 0.3f}, {kBadgeWidth, s.coinPillHeight * 0.7f}};
  eng::ui::Image& pill = MakeImage(counter.transform(), "SeasonBonus", under, theme.colors.pill, theme.sprites.pill);
  pill.raycastTarget = false;
  eng::ui::Text& text =
      MakeLabel(pill.transform(), "Text", Place::Stretch(), "", s.captionFont * 1.3f, theme.colors.coin);
  text.raycastTarget = false;
  counter.AddComponent<SeasonBadge>(season, pill.gameObject(), text);
}

}  // namespace

void BuildSeasonViews(UIManager& ui, const UITheme& theme, Season& season) {
  // The banner comes first and does not depend on the HUD, so the early return below still leaves
  // one offer in place.
  BuildBannerOffer(ui, theme, season);
  GameScreen* hud = ui.GameScreen.Get();
  if (!hud || !hud->IdleScreen || !hud->CoinUI) {
    spdlog::error("the interface has no HUD; the season is not shown on it");
    return;
  }
  BuildHudOffer(hud->IdleScreen->transform(), theme, season);
  BuildBadge(*hud->CoinUI, theme, season);
}

}  // namespace GGame
