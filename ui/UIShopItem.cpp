/*
 * Binds a slot to a catalogue record and carries out selecting, buying and video unlocking on it.
 * SetData stores the kind's own pointers plus the common item and catalogue pointers, then Refresh
 * redraws the slot from the item. The shared methods use the common pointers and look at m_type
 * only where the kinds differ. Buy and WatchVideo change the record itself, pass through Unlocked
 * when the lock opens, and then save the catalogue.
 */
#include "ui/UIShopItem.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/AdFlow.h"
#include "ui/ShopPage.h"
#include "ui/ShopScreen.h"
#include "ui/SpriteArt.h"

namespace GGame {

namespace {
void Show(const eng::Ref<eng::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
template <class T>
void ShowButton(const eng::Ref<T>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

/// "#rrggbb" as a colour; white for anything else.
glm::vec4 PaintColour(const std::string& hex) {
  if (hex.size() != 7 || hex[0] != '#') return glm::vec4(1.0f);
  glm::vec4 colour(1.0f);
  for (int channel = 0; channel < 3; ++channel) {
    // The pairs start at indexes 1, 3 and 5, so "#FF8000" gives 1.0, about 0.502 and 0.0.
    const std::string pair = hex.substr(1 + 2 * channel, 2);
    // Checked first because stoi throws when no digit leads and would accept a half-valid pair
    // such as "1g" as 1.
    if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return glm::vec4(1.0f);
    colour[channel] = static_cast<float>(std::stoi(pair, nullptr, 16)) / 255.0f;
  }
  return colour;
}

ShopScreen* ShopOf(const eng::Ref<ShopPage>& page) { return page ? page->Shop.Get() : nullptr; }
}  // namespace

void UIShopItem::SetData(ShopCars& cars, ShopCarData& car) {
  m_type = ShopType::Car;
  m_ShopCars = &cars;
  m_ShopData = &cars;
  m_ShopCarData = &car;
  m_ShopItemData = &car;
  // The car in the colour it wears: the one in use, else its first.
  const auto worn =
      std::find_if(car.Colours.begin(), car.Colours.end(), [](const ShopColourData& c) { return c.Used; });
  // A car without colours leaves this null, and its icon is then tinted white.
  const ShopColourData* paint =
      worn != car.Colours.end() ? &*worn : (car.Colours.empty() ? nullptr : &car.Colours.front());
  SetIcon(car.Icon, paint ? PaintColour(paint->Mat1) : glm::vec4(1.0f));
  Refresh();
}

void UIShopItem::SetData(ShopControls& controls, ShopControlData& control) {
  // Pointers of another kind from an earlier binding are not cleared, so m_type must decide which
  // of them apply.
  m_type = ShopType::Control;
  m_ShopControls = &controls;
  m_ShopData = &controls;
  m_ShopControlData = &control;
  m_ShopItemData = &control;
  SetIcon(control.SteerWheel, glm::vec4(1.0f));
  Refresh();
}

void UIShopItem::SetData(ShopCars& cars, ShopCarData& car, ShopColourData& colour) {
  m_type = ShopType::Colour;
  m_ShopCars = &cars;
  m_ShopData = &cars;
  m_ShopCarData = &car;
  m_ShopColourData = &colour;
  m_ShopItemData = &colour;
  SetIcon(colour.Icon, PaintColour(colour.Mat1));
  Refresh();
}

void UIShopItem::SetIcon(const std::string& sprite, glm::vec4 tint) {
  if (!Icon) return;
  // An empty name removes the sprite, so a reused slot does not keep the previous item's picture.
  Icon->sprite = sprite.empty() ? nullptr : MakeSprite(sprite, Icon->rectTransform().sizeDelta);
  Icon->color = tint;
}

void UIShopItem::Refresh() {
  if (!m_ShopItemData) return;
  const ShopItemData& item = *m_ShopItemData;
  SetCurrent(item.Used);
  // This does more than draw: for the selected slot it also sets the shop's buttons and, if the
  // item is unlocked, makes it current.
  SetSelect(m_page && m_page->SelectedItemIdx == item.Index);
  SetLock(item.Lock);
  // SetLock can only hide the badge, so showing it is left to this line.
  Show(Ad, item.WatchVideo && item.Lock);
  if (AdText) AdText->text = fmt::format(kVideoCountFormat, item.VideoWatched, item.VideoCount);
}

// This overload only draws the marker, while the int one changes the catalogue, so the argument's
// type decides which runs.
void UIShopItem::SetCurrent(bool b) { Show(CurrentIcon, b); }

void UIShopItem::SetCurrent(int idx) {
  if (m_type == ShopType::Colour) {
    if (m_ShopCarData) m_ShopCarData->SetCurrentColour(idx);
  } else if (m_ShopData) {
    m_ShopData->SetCurrent(idx);
  }
  if (m_page) m_page->RefreshCurrent();
}

void UIShopItem::RefreshCurrent() {
  if (m_ShopItemData) SetCurrent(m_ShopItemData->Used);
}

void UIShopItem::SetSelect(bool sel) {
  IsSelect = sel;
  Show(SelectFrame, sel);
  ShopScreen* shop = ShopOf(m_page);
  // Deselecting stops at the frame and leaves the shop's buttons as they are.
  if (!sel || !shop || !m_ShopItemData) return;
  const ShopItemData& item = *m_ShopItemData;
  if (m_type == ShopType::Control && m_ShopControlData) shop->ShowControlSprites(*m_ShopControlData);
  // Hidden up front because only the coin branch below may show it again.
  ShowButton(shop->BtnBuyNoMoney, false);
  if (!item.Lock) {
    HideShopButtons();
    SetCurrent(item.Index);
  } else if (item.WatchVideo) {
    ShowButton(shop->BtnBuy, false);
    ShowButton(shop->BtnVideo, true);
  } else {
    ShowButton(shop->BtnVideo, false);
    for (const auto& text : shop->BtnBuyCoinTexts)
      if (text) text->text = std::to_string(item.Coin);
    // An exact match is enough: with a price of 500, 500 coins show the buy button and 499 the
    // no-money one. Buy applies the same limit.
    const bool affordable = Game::User().Coins.Value() >= item.Coin;
    ShowButton(shop->BtnBuy, affordable);
    ShowButton(shop->BtnBuyNoMoney, !affordable);
  }
}

void UIShopItem::SetLock(bool b) {
  Show(Lock, b);
  if (!b) Show(Ad, false);
}

void UIShopItem::OnClick() {
  if (m_page) m_page->OnSelect(*this);
}

void UIShopItem::Buy() {
  if (!m_ShopItemData || !m_ShopData) return;
  ShopItemData& item = *m_ShopItemData;
  IntAttrValue& coins = Game::User().Coins;
  // The conditions are tested here as well as in the button display. Once a purchase has cleared
  // Lock, another call returns before taking coins.
  if (!item.Lock || item.WatchVideo || coins.Value() < item.Coin) return;
  coins.SetValue(coins.Value() - item.Coin);
  item.Lock = false;
  Unlocked();
  // Saved after the choice is made current, so the bought item is also the saved current one.
  m_ShopData->Save();
  ReportGot(false);
}

void UIShopItem::WatchVideo() {
  if (!m_ShopItemData || !m_ShopItemData->Lock || !m_ShopItemData->WatchVideo) return;
  AdFlow::Rewarded(AdPlacement::ShopVideo, [self = eng::Ref<UIShopItem>(this)](bool earned) {
    UIShopItem* live = self.Get();
    // The slot may be gone by the time the ad ends, and an unearned reward must change nothing.
    if (!earned || !live || !live->m_ShopItemData || !live->m_ShopData) return;
    ShopItemData& item = *live->m_ShopItemData;
    ++item.VideoWatched;
    if (live->AdText) live->AdText->text = fmt::format(kVideoCountFormat, item.VideoWatched, item.VideoCount);
    // With a VideoCount of 3, the first two videos show 1/3 and 2/3 and keep the lock; the third
    // reaches 3/3 and opens it.
    if (item.VideoWatched >= item.VideoCount) {
      item.Lock = false;
      live->Unlocked();
    }
    live->ReportGot(true);
    // Runs for every counted video, not just the last, so partial progress is saved too.
    live->m_ShopData->Save();
  });
}

void UIShopItem::Unlocked() {
  // Only the display changes here; callers clear item.Lock and check m_ShopItemData beforehand.
  SetLock(false);
  SetCurrent(m_ShopItemData->Index);
  HideShopButtons();
}

void UIShopItem::HideShopButtons() const {
  if (ShopScreen* shop = ShopOf(m_page)) {
    ShowButton(shop->BtnBuy, false);
    ShowButton(shop->BtnBuyNoMoney, false);
    ShowButton(shop->BtnVideo, false);
  }
}

void UIShopItem::ReportGot(bool byVideo) const {
  const int index = m_ShopItemData->Index;
  // The 0 stands in when no car is bound; only the colour events use this value.
  const int carIndex = m_ShopCarData ? m_ShopCarData->Index : 0;
  const int coin = m_ShopItemData->Coin;
  const ShopType type = m_type;
  // The lambda copies plain locals, so it depends on neither the slot nor its item when it runs.
  AdFlow::Report([=](GAWrapper& ga) {
    switch (type) {
      case ShopType::Car:
        if (byVideo) ga.RE_ShopVideoGotCar(index);
        ga.PE_ShopGetCar(index);
        break;
      case ShopType::Control:
        if (byVideo) ga.RE_ShopVideoGotSteerWheel(index);
        else ga.RE_ShopGoldBuySteerWheel(index, coin);
        ga.PE_ShopGetControl(index);
        break;
      case ShopType::Colour:
        if (byVideo) ga.RE_ShopVideoGotColor(carIndex, index);
        ga.PE_ShopGetColor(carIndex, index);
        break;
    }
  });
}

}  // namespace GGame
