/*
 * Declares the desktop attribution service, which implements the AttributionSdk calls and holds no
 * data of its own.
 */
#pragma once
// DesktopAttributionSdk: logs each call.
#include "platform/AttributionSdk.h"

namespace platform {

class DesktopAttributionSdk final : public AttributionSdk {
public:
  void Instance(const std::string& apiKey) override;
  void SetAppStoreType(AppStoreType type) override;
  void Connect() override;
};

}  // namespace platform
