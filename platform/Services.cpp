/*
 * Creates each outside service at its first request and keeps it, so one installed earlier is used
 * in place of the desktop one.
 */
#include "platform/Services.h"

#include "platform/DesktopAdNetwork.h"
#include "platform/DesktopAttributionSdk.h"
#include "platform/DesktopSocialSdk.h"
#include "platform/FileRemoteConfigClient.h"
#include "platform/JsonLinesAnalyticsSdk.h"

namespace platform {
namespace {

template <class Interface, class Make>
Interface& OrMake(std::unique_ptr<Interface>& slot, Make make) {
  // A filled slot is left alone, so a returned reference stays good until Install replaces that
  // service.
  if (!slot) slot = make();
  return *slot;
}

}  // namespace

AdNetworkSdk& Services::adNetwork() {
  return OrMake(adNetwork_, [] { return std::make_unique<DesktopAdNetwork>(); });
}
RemoteConfigClient& Services::remoteConfig() {
  return OrMake(remoteConfig_, [] { return std::make_unique<FileRemoteConfigClient>(""); });
}
AnalyticsSdk& Services::analytics() {
  return OrMake(analytics_, [] { return std::make_unique<JsonLinesAnalyticsSdk>("", ""); });
}
SocialSdk& Services::social() {
  // The app id is read here, at the first call, so settings must be filled in before it.
  return OrMake(social_, [this] { return std::make_unique<DesktopSocialSdk>(settings.socialAppId); });
}
AttributionSdk& Services::attribution() {
  return OrMake(attribution_, [] { return std::make_unique<DesktopAttributionSdk>(); });
}
DeviceBridge& Services::device() {
  return OrMake(device_, [] { return MakeDeviceBridge(""); });
}

Services& Platform() { return eng::Engine::Current().Module<Services>(); }

}  // namespace platform
