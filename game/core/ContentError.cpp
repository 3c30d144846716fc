/*
 * Joins an error's parts with colons, leaving out an empty entry.
 */
#include "game/core/ContentError.h"

namespace GGame {

std::string ContentError::Message() const {
  std::string message = path;
  if (!entry.empty()) message += ": " + entry;
  return message + ": " + what;
}

}  // namespace GGame
