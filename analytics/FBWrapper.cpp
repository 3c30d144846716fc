/*
 * Starts the social SDK and activates the app, at once if the SDK is already initialized,
 * otherwise from the first callback given to its Init. Exceptions that reach FBWrapper::Init
 * become a log warning.
 */
#include "analytics/FBWrapper.h"

#include <spdlog/spdlog.h>

#include "platform/PublisherSettings.h"
#include "platform/Services.h"

namespace GGame {
namespace {
platform::SocialSdk& Social() { return platform::Platform().social(); }
}  // namespace

void FBWrapper::Init() {
  try {
    if (Social().IsInitialized()) {
      Social().ActivateApp();
      Social().SetAdvertiserTrackingEnabled(true);
      return;
    }
    // Both callbacks hold a plain this, so the wrapper must live as long as the SDK may call them.
    Social().Init([this] { FB_InitCallback(); }, [this](bool shown) { OnHideUnity(shown); });
  } catch (const std::exception& e) {
    spdlog::warn("social: {}", e.what());
  }
}

void FBWrapper::FB_InitCallback() {
  if (Social().IsInitialized()) {
    Social().ActivateApp();
    spdlog::info("social: app events at the service's analytics page for app {}", platform::Masked(Social().AppId()));
  } else {
    spdlog::info("Failed to Initialize the social SDK");
  }
  Social().SetAdvertiserTrackingEnabled(true);
}

void FBWrapper::OnHideUnity(bool) { Social().SetAdvertiserTrackingEnabled(true); }

}  // namespace GGame
