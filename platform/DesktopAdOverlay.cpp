#include "platform/DesktopAdOverlay.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace platform {

DesktopAdOverlay* DesktopAdOverlay::Open(std::shared_ptr<SdkAd> ad, double watchSeconds, double autoCloseSeconds) {
  eng::GameObject* object = eng::CreateGameObject(kObjectName);
  eng::DontDestroyOnLoad(*object);
  auto* overlay = object->AddComponent<DesktopAdOverlay>();
  overlay->ad_ = ad;
  overlay->watchSeconds_ = watchSeconds;
  overlay->autoCloseSeconds_ = autoCloseSeconds;
  if (ad->onOpening) ad->onOpening();
  return overlay;
}

void DesktopAdOverlay::Close() { Finish(elapsed_ >= watchSeconds_); }

int DesktopAdOverlay::SecondsLeft() const {
  return static_cast<int>(std::ceil(std::max(0.0, watchSeconds_ - elapsed_)));
}

void DesktopAdOverlay::Update() {
  elapsed_ += eng::Time::unscaledDeltaTime();
  if (elapsed_ >= watchSeconds_ + autoCloseSeconds_) Finish(true);
}

void DesktopAdOverlay::OnDestroy() { Finish(false); }

void DesktopAdOverlay::Finish(bool watchedToEnd) {
  if (finished_) return;
  finished_ = true;
  if (auto ad = ad_.lock()) ad->CompletePresentation(watchedToEnd);
  if (!gameObject().IsDestroying()) eng::Destroy(gameObject());
}

}  // namespace platform
