/*
 * Draws one strip along the bottom of the screen for a tracked banner that is visible. Track
 * collects weak references; each LateUpdate picks a banner, stores it in shown_ and sizes the
 * strip and its parts from the banner's height. The strip's button and ServedBy read shown_, so
 * they refer to the banner picked in the latest LateUpdate.
 */
#include "platform/DesktopBannerView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/AdViewParts.h"
#include "platform/HouseAd.h"

namespace platform {
namespace {

constexpr glm::vec4 kStripColor{0.93f, 0.93f, 0.96f, 1.0f};
constexpr glm::vec4 kLabelColor{0.25f, 0.27f, 0.35f, 1.0f};
constexpr float kNameSize = 44.0f;
constexpr float kLineSize = 30.0f;
constexpr float kArtInset = 16.0f;  // around the art, canvas units

}  // namespace

DesktopBannerView* DesktopBannerView::Create(float networkScreenWidth) {
  eng::GameObject& object = MakeAdCanvas(kObjectName, kBannerSortOrder);
  auto* view = object.AddComponent<DesktopBannerView>();
  // LateUpdate divides by this width, so it must stay above zero.
  view->networkScreenWidth_ = networkScreenWidth > 0 ? networkScreenWidth : 1080.0f;
  view->Build();
  return view;
}

void DesktopBannerView::Build() {
  // Spans the full width with no height; LateUpdate sets the height once a banner shows.
  eng::ui::Image& strip = MakeAdPanel(transform(), kStripName, {{0, 0}, {1, 0}}, kStripColor);
  strip_ = &strip.rectTransform();
  eng::Transform& t = strip.gameObject().transform();
  const HouseAd& look = CurrentHouseAd();
  art_ = &MakeHouseArt(t, {{0, 0.5f}, {0, 0.5f}, {kArtInset, 0}, {0, 0}}).rectTransform();
  MakeAdLabel(t, "ad_name", {{0.16f, 0.5f}, {0.8f, 1}}, look.name, kNameSize, kLabelColor);
  MakeAdLabel(t, "ad_line", {{0.16f, 0}, {0.8f, 0.5f}}, look.line, kLineSize, kLabelColor);
  mark_ = &MakeAdMark(t, {{1, 0.5f}, {1, 0.5f}, {-90, 0}, {110, 64}}, kLineSize).rectTransform();
  strip.gameObject().AddComponent<eng::ui::Button>()->onClick.Add([self = eng::Ref<DesktopBannerView>(this)] {
    if (!self) return;
    if (auto ad = self->shown_.lock()) ad->Click();
  });
  // Only the strip is switched off, not the view's own object, so LateUpdate keeps running and can
  // switch it on again.
  strip.gameObject().SetActive(false);
}

void DesktopBannerView::Track(const std::shared_ptr<SdkAd>& ad) {
  if (ad->format != AdFormat::Banner) return;
  // An ad that is loaded repeatedly is passed in each time; comparing the objects keeps it in the
  // list once.
  const bool known =
      std::any_of(banners_.begin(), banners_.end(), [&](const std::weak_ptr<SdkAd>& b) { return b.lock() == ad; });
  if (!known) banners_.push_back(ad);
}

std::shared_ptr<SdkAd> DesktopBannerView::VisibleBanner() {
  // Dropping expired entries first is what lets the loop below use the locked pointer without a
  // null test.
  std::erase_if(banners_, [](const std::weak_ptr<SdkAd>& b) {
    auto ad = b.lock();
    return !ad || ad->destroyed();
  });
  // If several banners are visible, the one tracked first wins.
  for (const auto& weak : banners_)
    if (auto ad = weak.lock(); ad->visible()) return ad;
  return nullptr;
}

bool DesktopBannerView::StripShown() const { return strip_ && strip_->gameObject().activeSelf(); }

float DesktopBannerView::StripHeight() const { return strip_ ? strip_->sizeDelta.y : 0.0f; }

void DesktopBannerView::LateUpdate() {
  if (!strip_) return;
  std::shared_ptr<SdkAd> ad = VisibleBanner();
  shown_ = ad;
  strip_->gameObject().SetActive(ad != nullptr);
  if (!ad) return;
  const auto* canvas = gameObject().GetComponent<eng::ui::Canvas>();
  // Converts network pixels to canvas units. On a canvas 1080 units wide, a network width of 2160
  // gives 0.5, so a banner 120 pixels high becomes 60 units.
  const float unitsPerPixel = canvas->rect().size.x / networkScreenWidth_;
  const float height = ad->HeightInPixels() * unitsPerPixel;
  strip_->sizeDelta = {0.0f, height};  // pivot on the bottom edge: sits on it
  // A strip of 120 units leaves 88 for the art; one below 32 would give a negative side, hence the
  // floor at 0.
  const float artSide = std::max(0.0f, height - 2 * kArtInset);
  art_->sizeDelta = glm::vec2(artSide);
  art_->anchoredPosition = {kArtInset + artSide / 2, 0};
  // At 120 units the cap of 64 applies, as 0.6 of the height is 72; at 100 units the mark is 60
  // high and still fits the strip.
  mark_->sizeDelta.y = std::min(64.0f, height * 0.6f);
}

std::string DesktopBannerView::ServedBy() const {
  auto ad = shown_.lock();
  return ad ? ad->ResponseAdapterName() : std::string();
}

}  // namespace platform
