/*
 * Builds the hiring card and its two rows from the shared element helpers and returns plain
 * pointers to the parts that change later. BuildHirePanelScreen makes the card, title, close
 * button and purpose text, then calls BuildRow twice with different names, captions and heights.
 * No press handler is attached here; the caller wires the returned buttons and keeps the rows up
 * to date.
 */
#include "ui/HirePanelScreen.h"

#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/SpriteArt.h"
#include "ui/UIElements.h"

namespace GGame {
namespace {

using eng::Transform;

constexpr glm::vec2 kCardSize{920, 840};
constexpr float kCardRise = 220;  // above the screen's centre, clear of the joystick's lower third
constexpr glm::vec2 kRowSize{840, 240};
constexpr glm::vec2 kBuySize{340, 160};
constexpr float kIcon = 80;
constexpr glm::vec4 kRowText{0.12f, 0.16f, 0.23f, 1.0f};
constexpr glm::vec4 kMaxShade{0.36f, 0.40f, 0.46f, 1.0f};

// y is the row's offset from the card's centre. The two calls pass 30 and -240, which are 270
// apart, so rows 240 high keep a gap of 30.
HirePanelRow BuildRow(Transform& card, const char* name, const char* caption, const char* button, float y,
                      const UITheme& theme) {
  const auto& s = theme.sizes;
  HirePanelRow row;
  row.background =
      &MakeImage(card, name, Place::At({0.5f, 0.5f}, {0, y}, kRowSize), glm::vec4(1.0f), theme.sprites.panel);
  Transform& t = row.background->transform();
  MakeLabel(t, "Caption", {{0, 0}, {0.5f, 1}, {0, 0.5f}, {s.margin, 0}, {0, 0}}, caption, s.bodyFont, kRowText,
            eng::ui::TextAnchor::MiddleLeft);
  row.buy = &MakeButton(t, button, Place::At({1, 0.5f}, {-s.margin / 2, 0}, kBuySize), theme.colors.button,
                        theme.sprites.roundButton);
  Transform& b = row.buy->transform();
  // Icon and number hang under one object, so a single SetActive hides or shows the whole price.
  row.priceGroup = &MakeElement(b, "Coin", Place::Stretch());
  row.currency =
      &MakeImage(row.priceGroup->transform(), "Icon", Place::At({0, 0.5f}, {s.margin / 2, 0}, glm::vec2(kIcon)),
                 theme.colors.coin, theme.sprites.coinIcon);
  // Stretched over the group, then made 80 narrower and moved 40 to the right: the right edge
  // stays put and the left edge moves in by the icon's width.
  row.price =
      &MakeLabel(row.priceGroup->transform(), "CoinNum", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {kIcon / 2, 0}, {-kIcon, 0}},
                 "0", s.coinFont, theme.colors.text);
  eng::ui::Image& shade = MakeImage(b, "BG_Max", Place::Stretch(), kMaxShade);
  shade.sprite = MakeSprite(theme.sprites.roundButton, kBuySize);  // drawn at the pill's own size, so it fits it
  row.maxBackground = &shade.gameObject();
  // Made after the shade so that the text lies over it.
  row.maxLabel =
      &MakeLabel(b, "Max", Place::Stretch(), HirePanelScreen::kMaxText, s.coinFont, theme.colors.text).gameObject();
  // Pictures and labels never take the tap from the button under them.
  for (eng::ui::Image* picture : {row.currency, &shade}) picture->raycastTarget = false;
  // A new row starts as one that sells, with its price visible, until the first HirePanel::Refresh
  // sets the real state.
  row.maxBackground->SetActive(false);
  row.maxLabel->SetActive(false);
  return row;
}

}  // namespace

HirePanelScreen BuildHirePanelScreen(eng::GameObject& slot, const UITheme& theme) {
  const auto& s = theme.sizes;
  HirePanelScreen screen;
  Transform& card = MakeImage(slot.transform(), "Panel", Place::At({0.5f, 0.5f}, {0, kCardRise}, kCardSize),
                              theme.colors.panel, theme.sprites.panel)
                        .transform();
  // Starts one margin below the card's top and is 120 high. The purpose text starts 124 below the
  // same point, which leaves 4 between the two.
  MakeLabel(card, "Title", Place::At({0.5f, 1}, {0, -s.margin}, {kCardSize.x, 120}), "Hire", s.titleFont,
            theme.colors.text);
  screen.close =
      &MakeButton(card, HirePanelScreen::kCloseButton,
                  Place::At({1, 1}, {-s.margin / 2, -s.margin / 2}, glm::vec2(s.iconButton * 0.7f)),
                  theme.colors.button, theme.sprites.roundButton, theme.sprites.closeIcon, theme.colors.buttonIcon);
  screen.close->gameObject().AddComponent<eng::ui::BackTarget>();
  // Two lines between the title and the rows; FitWidth only guards against a longer text.
  eng::ui::Text& purpose = MakeLabel(card, "Purpose", Place::At({0.5f, 1}, {0, -s.margin - 124}, {kCardSize.x, 88}),
                                     HirePanelScreen::kPurposeText, s.hintFont * 0.72f, theme.colors.textDim);
  FitWidth(purpose, kCardSize.x - 2 * s.margin);
  screen.recruiter = BuildRow(card, "RecuBg", "Recruiter", HirePanelScreen::kRecruitButton, 30, theme);
  screen.guard = BuildRow(card, "GuardBg", "Guard", HirePanelScreen::kGuardButton, -240, theme);
  return screen;
}

}  // namespace GGame
