#pragma once
// SocialSdk: the social service's app-event module as the game sees it.
#include <functional>
#include <string>

namespace platform {

class SocialSdk {
public:
  virtual ~SocialSdk() = default;
  virtual bool IsInitialized() const = 0;
  /// onInit runs once initialisation ends (successfully or not); onHide receives whether the game is shown.
  virtual void Init(std::function<void()> onInit, std::function<void(bool)> onHide) = 0;
  /// Reports an app launch.
  virtual void ActivateApp() = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
  virtual std::string AppId() const = 0;
};

}  // namespace platform
