/*
 * Assembles the shop overlay as an inactive tree and wakes it only at the end. The panel comes
 * first, then the ShopScreen on the root, because the tabs, slots, points, previews and buttons
 * that follow register themselves in its fields. Each tab button carries its own ShopPage, while
 * all pages share one set of slots and points. Elements whose visibility depends on shop state
 * start hidden, and the screen and its pages reveal them later.
 */
#include "ui/ShopScreenBuilder.h"

#include <string>

#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/ButtonBinding.h"
#include "ui/PopupParts.h"
#include "ui/ShopPage_Car.h"
#include "ui/ShopPage_Colours.h"
#include "ui/ShopPage_Controls.h"
#include "ui/ShopScreen.h"
#include "ui/UIElements.h"
#include "ui/UIShopItem.h"

namespace GGame {

namespace {
using eng::GameObject;
using eng::Transform;

constexpr glm::vec2 kTop{0.5f, 1}, kTopRight{1, 1}, kCentre{0.5f, 0.5f}, kBottom{0.5f, 0};
constexpr glm::vec2 kPanel{1000, 1560};
constexpr glm::vec2 kPage{940, 900};
// Two columns and three rows fit the page: slots reach 440 of its 470 units sideways from the
// centre and 425 of its 450 up and down.
constexpr glm::vec2 kSlot{420, 270};
constexpr int kPoints = 4;  // enough for 24 items a tab

// Hides a state marker and stops it taking touches, then returns the same image so that the call
// can wrap a MakeImage.
eng::ui::Image& Hidden(eng::ui::Image& image) {
  image.raycastTarget = false;
  image.gameObject().SetActive(false);
  return image;
}

UIShopItem& BuildSlot(Transform& page, int i, const UITheme& theme) {
  const int column = i % 2, row = i / 2;
  // Columns sit 230 either side of the centre and rows step down by 290. Slot 0 lands at (-230,
  // 290) and slot 5, in column 1 and row 2, at (230, -290).
  const glm::vec2 at{(column == 0 ? -1.0f : 1.0f) * (kSlot.x / 2 + 20), 290.0f - row * (kSlot.y + 20)};
  eng::ui::Button& button =
      MakeButton(page, "slot" + std::to_string(i), Place::At(kCentre, at, kSlot),
                 theme.colors.panelEdge * glm::vec4(0.35f, 0.35f, 0.35f, 1.0f), theme.sprites.panel);
  Transform& t = button.transform();
  auto& item = *button.gameObject().AddComponent<UIShopItem>();
  item.SelectFrame = &Hidden(MakeImage(t, "SelectFrame", Place::Stretch(),
                                       theme.colors.coin * glm::vec4(1, 1, 1, 0.45f), theme.sprites.panel))
                          .gameObject();
  item.Icon = &MakeImage(t, "Icon", Place::At(kCentre, {0, 0}, {200, 200}), glm::vec4(1.0f));
  // The icon lies over the button, so it must not take the touch meant for the slot.
  item.Icon->raycastTarget = false;
  item.CurrentIcon = &Hidden(MakeImage(t, "CurrentIcon", Place::At({0, 1}, {60, -60}, {80, 80}), theme.colors.switchOn,
                                       theme.sprites.checkIcon))
                          .gameObject();
  item.Lock = &Hidden(MakeImage(t, "Lock", Place::At({1, 1}, {-60, -60}, {80, 80}), theme.colors.textDim,
                                theme.sprites.lockIcon))
                   .gameObject();
  // The caption is a child of this pill, so showing or hiding the pill carries the text with it.
  eng::ui::Image& ad =
      Hidden(MakeImage(t, "Ad", Place::At(kBottom, {0, 40}, {220, 70}), theme.colors.button, theme.sprites.pill));
  item.Ad = &ad.gameObject();
  item.AdText =
      &MakeLabel(ad.transform(), "AdText", Place::Stretch(), "0/1", theme.sizes.hintFont * 0.8f, theme.colors.text);
  BindButton(button.gameObject(), button.gameObject().name, item, &UIShopItem::OnClick);
  return item;
}

// Makes a tab button and puts the page component on the button's own object, so the tab's image
// doubles as the page's TabBg. The caller sets the page's catalogue afterwards, which is in time
// because the overlay is still inactive.
template <class Page>
Page& BuildTab(Transform& panel, ShopScreen& shop, const char* name, const char* title, int i, const UITheme& theme) {
  // Tabs 0, 1 and 2 sit at x -310, 0 and 310; with a width of 290 that leaves 20 between
  // neighbours.
  eng::ui::Button& tab = MakeButton(panel, name, Place::At(kTop, {(i - 1) * 310.0f, -200}, {290, 110}),
                                    theme.colors.panel, theme.sprites.pill);
  MakeLabel(tab.transform(), "Text", Place::Stretch(), title, theme.sizes.bodyFont * 0.8f, theme.colors.text);
  auto& page = *tab.gameObject().AddComponent<Page>();
  page.Name = title;
  page.TabBg = tab.gameObject().template GetComponent<eng::ui::Image>();
  page.Shop = &shop;
  // OnClickTab belongs to the base class, so the page is passed as a ShopPage to match the
  // method's type.
  BindButton(tab.gameObject(), name, static_cast<ShopPage&>(page), &ShopPage::OnClickTab);
  // Build order becomes page order, and the screen opens on element 0, so the first tab built is
  // the one shown first.
  shop.Pages.push_back(&page);
  return page;
}

void BuildPoints(Transform& panel, ShopScreen& shop, const UITheme& theme) {
  for (int i = 0; i < kPoints; ++i) {
    // Centres the row: four points land at x -90, -30, 30 and 90.
    const glm::vec2 at{(i - (kPoints - 1) / 2.0f) * 60.0f, 400};
    eng::ui::Image& point = Hidden(MakeImage(panel, "PagePoint" + std::to_string(i), Place::At(kBottom, at, {32, 32}),
                                             theme.colors.textDim, theme.sprites.roundButton));
    shop.PagePoints.push_back(&point.gameObject());
    // The selected mark is a child of its point, so it can show only while that point does. Both
    // lists are filled in the same pass and share an index.
    eng::ui::Image& selected = Hidden(
        MakeImage(point.transform(), "Selected", Place::Stretch(), theme.colors.coin, theme.sprites.roundButton));
    shop.PageSelectPoints.push_back(&selected.gameObject());
  }
}

// Every action button takes the same place at the bottom of the panel and starts hidden, so the
// shop is expected to show one at a time. A null operation leaves the button without a click
// handler, as for "nomoney".
eng::ui::Button& BuildActionButton(Transform& panel, ShopScreen& shop, const char* name, const std::string& caption,
                                   glm::vec4 colour, void (ShopScreen::*operation)(), const UITheme& theme) {
  eng::ui::Button& button =
      MakeButton(panel, name, Place::At(kBottom, {0, 200}, {560, 150}), colour, theme.sprites.pill);
  MakeLabel(button.transform(), "Text", Place::Stretch(), caption, theme.sizes.bodyFont, theme.colors.text);
  if (operation) BindButton(button.gameObject(), name, shop, operation);
  button.gameObject().SetActive(false);
  return button;
}

void BuildPreview(Transform& panel, ShopScreen& shop, const UITheme& theme) {
  // The wheel and the gear stand 360 either side of the centre, which clears the action button: it
  // ends at 280 and the preview begins at 285.
  eng::ui::Image& wheel = MakeImage(panel, "SteerWheelPreview", Place::At(kBottom, {-360, 200}, {150, 150}),
                                    glm::vec4(1.0f), theme.sprites.roundButton);
  wheel.raycastTarget = false;
  shop.SteerWheelPreview = &wheel.gameObject();
  shop.SteerWheelImg = &wheel;
  // An element without a picture groups rail and stick, so one switch shows or hides both.
  GameObject& gear = MakeElement(panel, "GearPreview", Place::At(kBottom, {360, 200}, {150, 150}));
  shop.GearPreview = &gear;
  shop.GearRailImg =
      &MakeImage(gear.transform(), "GearRail", Place::At(kCentre, {0, 0}, {50, 150}), theme.colors.textDim);
  shop.GearStickImg = &MakeImage(gear.transform(), "GearStick", Place::At(kCentre, {0, 30}, {70, 70}),
                                 theme.colors.coin, theme.sprites.roundButton);
  shop.GearRailImg->raycastTarget = shop.GearStickImg->raycastTarget = false;
}
}  // namespace

GameObject& BuildShopScreen(Transform& parent, const UITheme& theme, ShopCars& cars, ShopControls& controls) {
  GameObject& object = MakeElement(parent, "ShopScreen", Place::Stretch());
  object.SetActive(false);  // wakes once its fields are set
  Transform& t = object.transform();
  MakeImage(t, "Backdrop", Place::Stretch(), theme.colors.backdrop).rectTransform().coversScreen = true;
  Transform& panel =
      MakeImage(t, "Panel", Place::At(kCentre, {0, 0}, kPanel), theme.colors.panel, theme.sprites.panel).transform();
  auto& shop = *object.AddComponent<ShopScreen>();
  shop.Title = &MakeLabel(panel, "Title", Place::At(kTop, {0, -40}, {kPanel.x, 110}), "", theme.sizes.titleFont,
                          theme.colors.text);
  shop.TabBgColors = {theme.colors.button, theme.colors.switchOff};

  auto& carPage = BuildTab<ShopPage_Car>(panel, shop, "tab_cars", "Cars", 0, theme);
  // Both car tabs read this same catalogue, so they see the same cars and colours.
  carPage.Data = &cars;
  auto& colourPage = BuildTab<ShopPage_Colours>(panel, shop, "tab_colours", "Colours", 1, theme);
  colourPage.Data = &cars;
  // The colours page asks the car page which car is selected, so the car page has to be built
  // before it.
  colourPage.PageCar = &carPage;
  BuildTab<ShopPage_Controls>(panel, shop, "tab_controls", "Controls", 2, theme).Data = &controls;

  GameObject& page = MakeElement(panel, "PageRect", Place::At(kCentre, {0, 40}, kPage));
  shop.PageRect = page.GetComponent<eng::ui::RectTransform>();
  // A slot's position in ShopItems equals its number on screen, so slot i stands for catalogue
  // item itemStartIdx + i.
  for (int i = 0; i < ShopPage::kPageSize; ++i) shop.ShopItems.push_back(&BuildSlot(page.transform(), i, theme));
  BuildPoints(panel, shop, theme);
  BuildPreview(panel, shop, theme);

  shop.BtnBuy = &BuildActionButton(panel, shop, "buy", "", theme.colors.switchOn, &ShopScreen::OnClickBuy, theme);
  // The button has already been deactivated, so the search must include inactive objects to find
  // the price label.
  shop.BtnBuyCoinTexts = {shop.BtnBuy->gameObject().GetComponentInChildren<eng::ui::Text>(true)};
  shop.BtnBuyNoMoney =
      &BuildActionButton(panel, shop, "nomoney", theme.texts.noMoney, theme.colors.switchOff, nullptr, theme);
  // The island's cash never buys here; say what does, so a locked item is not a mystery.
  FitWidth(MakeLabel(panel, "HowToUnlock", Place::At(kBottom, {0, 36}, {kPanel.x - 2 * theme.sizes.margin, 150}),
                     theme.texts.shopUnlockLine, theme.sizes.hintFont * 0.7f, theme.colors.textDim),
           kPanel.x - 2 * theme.sizes.margin);
  shop.BtnVideo = &BuildActionButton(panel, shop, "video", "Watch video", theme.colors.button,
                                     &ShopScreen::OnClickWatchVideo, theme);
  MakeVideoButton(*shop.BtnVideo, AdPlacement::ShopVideo, theme);
  eng::ui::Button& close =
      MakeButton(panel, "close", Place::At(kTopRight, {40, 40}, glm::vec2(theme.sizes.iconButton * 0.8f)),
                 theme.colors.button, theme.sprites.roundButton, theme.sprites.closeIcon, theme.colors.buttonIcon);
  BindButton(close.gameObject(), "close", shop, &ShopScreen::OnClickClose);
  close.gameObject().AddComponent<eng::ui::BackTarget>();
  // By now the pages, slots and buttons are all in place, so nothing wakes to a half-filled
  // screen. Anything new that the screen or its pages read on waking belongs above this line.
  object.SetActive(true);
  return object;
}

}  // namespace GGame
