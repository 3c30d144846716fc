/*
 * Runs one full-screen presentation from opening to result. Open creates the canvas, builds its
 * contents and raises onOpening; Update then counts the time and refreshes the label. The close
 * button, the timeout and the destruction of the object all end in Finish, whose guard lets only
 * the first of them report to the ad.
 */
#include "platform/DesktopAdOverlay.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "platform/AdViewParts.h"
#include "platform/HouseAd.h"

namespace platform {
namespace {

constexpr glm::vec4 kBackdropColor{0.06f, 0.07f, 0.12f, 0.97f};
constexpr glm::vec4 kCloseColor{0.85f, 0.85f, 0.88f, 1.0f};
constexpr glm::vec2 kCloseSize{140.0f, 140.0f};
// The button's pivot is its own top-right corner, so its right edge lies 40 units in and its top
// edge 80 units down.
constexpr glm::vec2 kCloseInset{-40.0f, -80.0f};  // from the top-right corner

bool IsRewardedFormat(AdFormat format) {
  return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

}  // namespace

DesktopAdOverlay* DesktopAdOverlay::Open(std::shared_ptr<SdkAd> ad, double watchSeconds, double autoCloseSeconds) {
  eng::GameObject& object = MakeAdCanvas(kObjectName, kOverlaySortOrder);
  auto* overlay = object.AddComponent<DesktopAdOverlay>();
  overlay->ad_ = ad;
  overlay->rewardedFormat_ = IsRewardedFormat(ad->format);
  overlay->watchSeconds_ = watchSeconds;
  overlay->autoCloseSeconds_ = autoCloseSeconds;
  // Comes after the fields are set, because the first countdown text reads rewardedFormat_ and
  // watchSeconds_.
  overlay->Build();
  if (ad->onOpening) ad->onOpening();
  return overlay;
}

void DesktopAdOverlay::Build() {
  eng::ui::Image& backdrop = MakeAdPanel(transform(), "ad_backdrop", {}, kBackdropColor);
  eng::Transform& screen = backdrop.gameObject().transform();
  const HouseAd& look = CurrentHouseAd();
  MakeHouseArt(screen, {{0.5f, 0.72f}, {0.5f, 0.72f}, {0, 0}, {420, 420}});
  MakeAdLabel(screen, "ad_title", {{0, 0.55f}, {1, 0.62f}}, look.name, 90.0f);
  MakeAdLabel(screen, "ad_line", {{0, 0.49f}, {1, 0.55f}}, look.line, 50.0f);
  countdown_ = &MakeAdLabel(screen, kCountdownName, {{0, 0.40f}, {1, 0.47f}}, CountdownText(), 60.0f);
  MakeAdMark(screen, {{0, 1}, {0, 1}, {120, -120}, {150, 84}}, 50.0f);

  eng::ui::Image& close = MakeAdPanel(screen, kCloseButtonName, {{1, 1}, {1, 1}, kCloseInset, kCloseSize}, kCloseColor);
  MakeAdLabel(close.gameObject().transform(), "label", {}, "X", 80.0f, kBackdropColor);
  auto* button = close.gameObject().AddComponent<eng::ui::Button>();
  close.gameObject().AddComponent<eng::ui::BackTarget>();
  button->onClick.Add([self = eng::Ref<DesktopAdOverlay>(this)] {
    if (self) self->Close();
  });
}

// With a countdown of 5 s, closing at 4.9 s passes false and closing at 5 s passes true.
void DesktopAdOverlay::Close() { Finish(elapsed_ >= watchSeconds_); }

int DesktopAdOverlay::SecondsLeft() const {
  // Rounding up keeps the label at 1 while 0.2 s remain, so 0 appears only when the countdown is
  // over.
  return static_cast<int>(std::ceil(std::max(0.0, watchSeconds_ - elapsed_)));
}

std::string DesktopAdOverlay::CountdownText() const {
  const int left = SecondsLeft();
  if (left > 0) return (rewardedFormat_ ? "Reward in " : "Ad ends in ") + std::to_string(left) + " s";
  // The text changes when the countdown ends, but onEarnedReward is raised only once Finish runs.
  return rewardedFormat_ ? "Reward earned" : "Thanks for watching";
}

void DesktopAdOverlay::Update() {
  elapsed_ += eng::Time::unscaledDeltaTime();
  if (countdown_) countdown_->text = CountdownText();
  // With 5 s to watch and 2 s to auto-close, this ends the ad at 7 s, counted as watched.
  if (elapsed_ >= watchSeconds_ + autoCloseSeconds_) Finish(true);
}

// After a normal end finished_ is already set, so the false counts only when something else
// destroys the object.
void DesktopAdOverlay::OnDestroy() { Finish(false); }

void DesktopAdOverlay::Finish(bool watchedToEnd) {
  if (finished_) return;
  // Set before the ad's handlers run and the object is destroyed, since either may lead back here.
  finished_ = true;
  if (auto ad = ad_.lock()) ad->CompletePresentation(watchedToEnd);
  if (!gameObject().IsDestroying()) eng::Destroy(gameObject());
}

}  // namespace platform
