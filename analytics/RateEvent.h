#pragma once
// RateEvent: opens the game's page in the app store (host and application id from the publisher settings).

#include <string>

namespace GGame {

class RateEvent {
public:
  void Run();
  /// The store page's URL; the application id is percent-encoded.
  static std::string StoreUrl(const std::string& host, const std::string& applicationId);
};

}  // namespace GGame
