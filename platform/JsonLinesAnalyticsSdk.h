#pragma once
// JsonLinesAnalyticsSdk: the desktop analytics service. Events are appended as JSON lines to a file; remote values
// come from the same local document as the remote configuration (--remote-config), read asynchronously at
// Initialize. A file that cannot be opened is reported once and events are dropped; the game goes on. Ad units
// are written masked (PublisherSettings' Masked), as in the log.
#include <cstdio>
#include <string>

#include "platform/AnalyticsSdk.h"
#include "platform/RemoteDocument.h"

namespace platform {

class JsonLinesAnalyticsSdk final : public AnalyticsSdk {
public:
  /// eventsPath empty: events are not written. remoteDocumentPath empty: remote values never become ready.
  JsonLinesAnalyticsSdk(std::string eventsPath, std::string remoteDocumentPath);
  ~JsonLinesAnalyticsSdk() override;

  void Initialize(const std::string& gameKey, const std::string& secretKey) override;

protected:
  void Emit(nlohmann::ordered_json event) override;

private:
  std::string eventsPath_;
  std::string remotePath_;
  std::FILE* file_ = nullptr;
  AsyncDocumentRead read_;
};

}  // namespace platform
