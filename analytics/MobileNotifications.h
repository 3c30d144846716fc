#pragma once
// MobileNotifications: the local-notification texts and the last-login reader. Posts nothing by itself.
#include <optional>
#include <string>
#include <vector>

#include "analytics/DateTimeHelper.h"
#include "engine/core/Behaviour.h"

namespace GGame {

class MobileNotifications : public eng::Behaviour {
public:
  struct MessageContent {
    std::string Title;
    std::string Text;
    bool operator==(const MessageContent&) const = default;
  };

  static MobileNotifications* Instance() { return s_instance; }
  static constexpr const char* LastLoginTime = "LastLoginTime";

  std::vector<MessageContent> Messages;  // set by the scene; may be empty

  ~MobileNotifications() override;
  void Awake() override;

  /// The scene's messages, or the five built-in ones (kept for later calls) when there are none.
  const std::vector<MessageContent>& GetMessages();
  /// Logs now, then reads "LastLoginTime" (default: now's text) and parses it; empty when it does not parse.
  std::optional<DateTime> Test(DateTime now);

private:
  static inline MobileNotifications* s_instance = nullptr;
};

}  // namespace GGame
