/*
 * Opens the event file once at construction and writes one JSON line for each event, while
 * Initialize starts a separate read of the remote values. Either half works without the other: a
 * null file_ drops events, and an empty remotePath_ skips the read.
 */
#include "platform/JsonLinesAnalyticsSdk.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/Time.h"
#include "platform/PublisherSettings.h"

namespace platform {

JsonLinesAnalyticsSdk::JsonLinesAnalyticsSdk(std::string eventsPath, std::string remoteDocumentPath)
    : eventsPath_(std::move(eventsPath)), remotePath_(std::move(remoteDocumentPath)) {
  if (eventsPath_.empty()) return;
  // Append mode keeps the events of earlier runs.
  file_ = std::fopen(eventsPath_.c_str(), "a");
  if (!file_) spdlog::warn("analytics: cannot open {} for writing; events are not recorded", eventsPath_);
}

JsonLinesAnalyticsSdk::~JsonLinesAnalyticsSdk() {
  if (file_) std::fclose(file_);
}

void JsonLinesAnalyticsSdk::Initialize(const std::string& gameKey, const std::string& secretKey) {
  AnalyticsSdk::Initialize(gameKey, secretKey);
  if (remotePath_.empty()) return;
  read_.Start(remotePath_, [this](RemoteValues read) {
    if (!read.ok) {
      spdlog::warn("analytics: remote values unavailable ({}); defaults stay in use", read.error);
      return;
    }
    ApplyRemoteValues(std::move(read.values));
  });
}

void JsonLinesAnalyticsSdk::Emit(nlohmann::ordered_json event) {
  if (!file_) return;
  // The file is as easy to read as the log: an ad event's placement is a publisher's unit, masked as there.
  if (event.value("kind", "") == "ad" && event.contains("placement"))
    event["placement"] = Masked(event["placement"].get<std::string>());
  // The ordered type keeps insertion order, so "t" leads the line and the event's members follow
  // in their own order.
  nlohmann::ordered_json line{{"t", eng::Time::timeAsDouble()}};
  line.update(event);
  const std::string text = line.dump() + "\n";
  std::fwrite(text.data(), 1, text.size(), file_);
  // Flushing after each event hands it to the system at once, so a later crash does not lose it in
  // the buffer.
  std::fflush(file_);
}

}  // namespace platform
