#pragma once
// ContentAnchor: a placeholder object the scene builder makes for each layout entry (a stop, a dorm, a table...).
// The component of that kind attaches to the object and reads its editor values from here.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Behaviour.h"

namespace GGame {

class ContentAnchor : public eng::Behaviour {
public:
  std::string group;       ///< layout list ("busStops", "walls", ...)
  glm::vec3 size{1.0f};    ///< extent from the layout
  nlohmann::json values;   ///< editor values (NumNeed, idx, Cashcount, ...)

  /// An int editor value, or fallback when the layout does not set it.
  int Int(const char* key, int fallback) const { return values.value(key, fallback); }
};

}  // namespace GGame
