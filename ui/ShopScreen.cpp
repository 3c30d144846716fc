/*
 * Switches the shop between its pages and turns input into actions on them. The input hook lives
 * from OnEnable to OnDisable, pairs each finger's down with its up by pointer id and hands the
 * pair to OnFingerUp, which turns a long enough swipe into a page change. Purchases and videos go
 * to the first selected slot.
 */
#include "ui/ShopScreen.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Screen.h"
#include "game/meta/ShopItemData.h"
#include "ui/ShopPage.h"
#include "ui/SpriteArt.h"
#include "ui/UIShopItem.h"

namespace GGame {

namespace {
void ShowSprite(const eng::Ref<eng::ui::Image>& image, const std::string& sprite) {
  if (image) image->sprite = MakeSprite(sprite, image->rectTransform().sizeDelta);
}
}  // namespace

void ShopScreen::Start() {
  // Hidden before the first page is set, because a controls page in that place shows the preview
  // again.
  HideControlsPreview();
  if (!Pages.empty()) SetPage(Pages[0].Get());
}

// Swipes come from every touch, also the ones that start on a slot's button, so the screen listens to the input
// stream rather than to the pointer events of one object.
void ShopScreen::OnEnable() {
  eng::Engine& engine = eng::Engine::Current();
  auto& input = engine.Module<eng::input::Input>();
  m_inputHook = input.onEvent.Add([self = eng::Ref<ShopScreen>(this)](const eng::input::InputEvent& e) {
    ShopScreen* shop = self.Get();
    if (!shop || e.type != eng::input::InputEvent::Type::Pointer) return;
    auto& downs = shop->m_downs;
    auto it = std::find_if(downs.begin(), downs.end(), [&](const auto& d) { return d.first == e.pointerId; });
    if (e.pointerKind == eng::ui::PointerKind::Down) {
      // One entry per finger: a second down with the same id replaces the start point instead of
      // adding another.
      if (it == downs.end()) downs.emplace_back(e.pointerId, e.position);
      else it->second = e.position;
    } else if (e.pointerKind == eng::ui::PointerKind::Up && it != downs.end()) {
      // Both points are copied before erase makes the iterator invalid.
      const ShopFinger finger{it->second, e.position};
      downs.erase(it);
      shop->OnFingerUp(finger);
    }
  });
}

void ShopScreen::OnDisable() {
  // The hook is removed only while the input module still exists, as the screen may be disabled
  // after it has gone.
  if (eng::Engine::Current().HasModule<eng::input::Input>())
    eng::Engine::Current().Module<eng::input::Input>().onEvent.Remove(m_inputHook);
  // Forgets fingers still held down, so that an up after the next OnEnable is not paired with an
  // old start point.
  m_downs.clear();
}

void ShopScreen::SetPage(ShopPage* page) {
  // Tapping the open tab again changes nothing, so the player stays on the same window of items.
  if (!page || m_currentPage.Get() == page) return;
  m_currentPage = page;
  page->SetActive();
  for (const auto& other : Pages)
    if (other && other.Get() != page) other->SetInactive();
}

void ShopScreen::SetControlsPreview(bool shown) {
  if (SteerWheelPreview) SteerWheelPreview->SetActive(shown);
  if (GearPreview) GearPreview->SetActive(shown);
  if (Anim) Anim->SetBool(kControlsParam, shown);
}

void ShopScreen::ShowControlSprites(const ShopControlData& control) {
  ShowSprite(GearRailImg, control.GearRail);
  ShowSprite(GearStickImg, control.GearStick);
  ShowSprite(SteerWheelImg, control.SteerWheel);
}

void ShopScreen::OnFingerUp(const ShopFinger& finger) {
  // Only the start has to lie inside PageRect; the finger may leave it before lifting.
  if (!PageRect || !PageRect->ScreenRect().Contains(finger.StartScreenPosition)) return;
  ShopPage* page = m_currentPage.Get();
  if (!page) return;
  const glm::vec2 screen = eng::Engine::Current().Module<eng::ui::Screen>().referenceSize();
  // Dividing by the reference size makes the threshold a share of the screen. With a size of 1000
  // by 2000, a move of (100, 200) becomes (0.1, 0.1), about 0.14 long.
  const glm::vec2 move = (finger.ScreenPosition - finger.StartScreenPosition) / screen;
  if (glm::length(move) <= kSwipeThreshold) return;
  if (move.x > 0) page->LastPage();
  else page->NextPage();
}

UIShopItem* ShopScreen::FirstSelected() const {
  for (const auto& slot : ShopItems)
    if (slot && slot->IsSelect) return slot.Get();
  return nullptr;
}

void ShopScreen::OnClickBuy() {
  if (UIShopItem* item = FirstSelected()) item->Buy();
}

void ShopScreen::OnClickWatchVideo() {
  if (UIShopItem* item = FirstSelected()) item->WatchVideo();
}

void ShopScreen::OnClickClose() { eng::Destroy(gameObject()); }

}  // namespace GGame
