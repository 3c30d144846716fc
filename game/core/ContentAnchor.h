#pragma once
// ContentAnchor: a placeholder object the scene builder makes for each layout entry (a stop, a dorm, a table...).
// The component of that kind attaches to the object and reads its editor values from here.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <string>

#include "engine/core/Behaviour.h"

namespace GGame {

class ContentAnchor : public eng::Behaviour {
public:
  std::string group;      ///< layout list ("busStops", "walls", ...)
  glm::vec3 size{1.0f};   ///< extent from the layout
  nlohmann::json values;  ///< editor values (NumNeed, idx, Cashcount, ...)

  /// An int editor value, or fallback when the layout does not set it.
  int Int(const char* key, int fallback) const { return values.value(key, fallback); }
  /// An int editor value that sizes what is built (spots, rows): kept to low..high, with a log line if it was not.
  int Count(const char* key, int fallback, int low, int high) const {
    const int value = Int(key, fallback);
    if (value >= low && value <= high) return value;
    spdlog::error("content: {} {} is {}, outside {} to {}; {} is used", group, key, value, low, high,
                  std::clamp(value, low, high));
    return std::clamp(value, low, high);
  }
};

}  // namespace GGame
