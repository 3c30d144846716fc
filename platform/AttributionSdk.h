#pragma once
// AttributionSdk: the attribution service as the game sees it. The API key is logged masked only.
#include <string>

namespace platform {

enum class AppStoreType { Unspecified, GooglePlay, Amazon };

class AttributionSdk {
public:
  virtual ~AttributionSdk() = default;
  /// Selects the instance for an API key (created on first use).
  virtual void Instance(const std::string& apiKey) = 0;
  virtual void SetAppStoreType(AppStoreType type) = 0;
  virtual void Connect() = 0;
};

}  // namespace platform
