/*
 * Counts fingers from the first touch to the last lift and reports a tap on that last lift, while
 * F1 fires at once on the key press, auto-repeat excluded.
 */
#include "debug/OverlayToggle.h"

namespace debug {
namespace {
constexpr int kTapFingers = 3;
}

bool OverlayToggle::Feed(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN: return event.key.keysym.sym == SDLK_F1 && event.key.repeat == 0;
    case SDL_FINGERDOWN: return FingerDown(event.tfinger.timestamp);
    case SDL_FINGERUP: return FingerUp(event.tfinger.timestamp);
    default: return false;
  }
}

bool OverlayToggle::FingerDown(uint32_t timestamp) {
  if (fingersDown_ == 0) {
    firstDown_ = timestamp;
    exactlyThree_ = false;
  }
  ++fingersDown_;
  if (fingersDown_ == kTapFingers) exactlyThree_ = true;
  if (fingersDown_ > kTapFingers) exactlyThree_ = false;
  return false;
}

bool OverlayToggle::FingerUp(uint32_t timestamp) {
  if (fingersDown_ == 0) return false;  // a finger that went down before we listened
  if (--fingersDown_ > 0) return false;
  // Unsigned subtraction stays right when the timestamp wraps. Down at 1000 and up at 1400 gives
  // 400, a tap; up at 1600 gives 600, too long.
  const bool tap = exactlyThree_ && timestamp - firstDown_ <= kTapMilliseconds;
  exactlyThree_ = false;
  return tap;
}

}  // namespace debug
