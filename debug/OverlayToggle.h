#pragma once
// OverlayToggle: recognises the gestures that show or hide the debug overlay: the F1 key, or three fingers that
// touch the screen together and lift again within a short tap.
#include <SDL2/SDL.h>

#include <cstdint>

namespace debug {

class OverlayToggle {
public:
  /// Longest time, milliseconds, from the first finger down to the last finger up that still counts as a tap.
  static constexpr uint32_t kTapMilliseconds = 500;

  /// Reads one platform event; true when it completes a toggle gesture.
  bool Feed(const SDL_Event& event);

private:
  bool FingerDown(uint32_t timestamp);
  bool FingerUp(uint32_t timestamp);

  int fingersDown_ = 0;
  bool exactlyThree_ = false;  // three fingers were down together, and never more
  uint32_t firstDown_ = 0;
};

}  // namespace debug
