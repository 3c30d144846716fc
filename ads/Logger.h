#pragma once
// Logger: the advertising layer's log. With Enable on, each message becomes the engine log line "[ads]<message>";
// with DEBUG on it is also shown as a short toast. Both switches off (the default): nothing happens.
#include <string>

namespace GGame {

class Logger {
public:
  static inline bool DEBUG = false;
  static inline bool Enable = false;
  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
};

}  // namespace GGame
