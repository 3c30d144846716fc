/*
 * Reports an absent object, logging first so the message is written before an assert aborts.
 */
#include "engine/core/Wired.h"

#include <cassert>
#include <spdlog/spdlog.h>

namespace eng {

bool Wired(bool present, std::string_view what) {
  if (present) return true;
  spdlog::error("wiring fault: {}", what);
  assert(!"wiring fault; see the error logged above");
  return false;
}

}  // namespace eng
