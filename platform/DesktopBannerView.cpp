#include "platform/DesktopBannerView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/AdViewParts.h"

namespace platform {
namespace {

constexpr glm::vec4 kStripColor{0.93f, 0.93f, 0.96f, 1.0f};
constexpr glm::vec4 kLabelColor{0.25f, 0.27f, 0.35f, 1.0f};
constexpr float kLabelSize = 40.0f;

}  // namespace

DesktopBannerView* DesktopBannerView::Create(float networkScreenWidth) {
  eng::GameObject& object = MakeAdCanvas(kObjectName, kBannerSortOrder);
  auto* view = object.AddComponent<DesktopBannerView>();
  view->networkScreenWidth_ = networkScreenWidth > 0 ? networkScreenWidth : 1080.0f;
  view->Build();
  return view;
}

void DesktopBannerView::Build() {
  eng::ui::Image& strip = MakeAdPanel(transform(), kStripName, {{0, 0}, {1, 0}}, kStripColor);
  strip_ = &strip.rectTransform();
  label_ = &MakeAdLabel(strip.gameObject().transform(), "label", {}, "Advertisement", kLabelSize, kLabelColor);
  strip.gameObject().AddComponent<eng::ui::Button>()->onClick.Add([self = eng::Ref<DesktopBannerView>(this)] {
    if (!self) return;
    if (auto ad = self->shown_.lock()) ad->Click();
  });
  strip.gameObject().SetActive(false);
}

void DesktopBannerView::Track(const std::shared_ptr<SdkAd>& ad) {
  if (ad->format != AdFormat::Banner) return;
  const bool known = std::any_of(banners_.begin(), banners_.end(),
                                 [&](const std::weak_ptr<SdkAd>& b) { return b.lock() == ad; });
  if (!known) banners_.push_back(ad);
}

std::shared_ptr<SdkAd> DesktopBannerView::VisibleBanner() {
  std::erase_if(banners_, [](const std::weak_ptr<SdkAd>& b) {
    auto ad = b.lock();
    return !ad || ad->destroyed();
  });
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
  const float unitsPerPixel = canvas->rect().size.x / networkScreenWidth_;
  strip_->sizeDelta = {0.0f, ad->HeightInPixels() * unitsPerPixel};  // pivot on the bottom edge: sits on it
  label_->text = "Advertisement - " + ad->ResponseAdapterName();
}

}  // namespace platform
