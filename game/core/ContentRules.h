#pragma once
// ContentRules: the rules of one small content file, read on first use unless the composition (or a test) gave
// them first. A file that cannot be read is logged and the built-in values are used, so play goes on.
#include <optional>
#include <spdlog/spdlog.h>

#include "game/core/ContentError.h"

namespace GGame {

template <class Rules, std::optional<Rules> (*Read)(ContentError&)>
class ContentRules {
public:
  /// The rules last given to Use, else the file's, else the built-in ones.
  static const Rules& InUse() {
    std::optional<Rules>& rules = Slot();
    if (!rules) {
      ContentError error;
      rules = Read(error);
      if (!rules) {
        spdlog::error("content error: {}", error.Message());
        rules = Rules{};
      }
    }
    return *rules;
  }
  static void Use(const Rules& rules) { Slot() = rules; }

private:
  static std::optional<Rules>& Slot() {
    static std::optional<Rules> rules;
    return rules;
  }
};

}  // namespace GGame
