#pragma once
// FileRemoteConfigClient: the desktop remote configuration service. The "live" values are a local JSON document
// (--remote-config) read on a worker thread at Fetch. No document configured, or one that cannot be read or
// parsed, makes the fetch fail with an error (logged); the defaults stay in use.
#include <string>

#include "platform/RemoteConfigClient.h"
#include "platform/RemoteDocument.h"

namespace platform {

class FileRemoteConfigClient final : public RemoteConfigClient {
public:
  /// documentPath may be empty: no remote document.
  explicit FileRemoteConfigClient(std::string documentPath);

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void SetDefaults(std::map<std::string, std::string> defaults, std::function<void()> done) override;
  void Fetch(double cacheExpirationSeconds, std::function<void(FetchTaskOutcome)> done) override;
  void Activate() override;

private:
  void FinishFetch(RemoteValues read, const std::function<void(FetchTaskOutcome)>& done);
  std::string path_;
  AsyncDocumentRead read_;
};

}  // namespace platform
