// The gestures that show and hide the debug overlay.
#include <gtest/gtest.h>

#include <vector>

#include "debug/OverlayToggle.h"

namespace debug {
namespace {

// SDL sets a nonzero repeat on the key-down events it sends while a key is held.
SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

// Sets just the type and the time. All fingers share the same id and position, so the cases test
// counting and timing and nothing else.
SDL_Event Finger(Uint32 type, Uint32 ms) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.timestamp = ms;
  return e;
}

// Feeds the events in order and counts the toggles.
int Toggles(const std::vector<SDL_Event>& events) {
  // A new toggle for each sequence keeps fingers counted in one case from leaking into the next.
  OverlayToggle toggle;
  int count = 0;
  for (const SDL_Event& e : events) count += toggle.Feed(e) ? 1 : 0;
  return count;
}

constexpr Uint32 kDown = SDL_FINGERDOWN, kUp = SDL_FINGERUP;

TEST(OverlayToggle, RecognisesItsGesturesAndNothingElse) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    int toggles;
  };
  // A tap needs exactly three fingers down together and lifted soon enough: 220 ms passes and 920
  // ms does not. A fourth finger spoils it, and three taps in a row by one finger never reach
  // three at once. A stray lift at the start must not upset the count of the tap that follows.
  const std::vector<Case> cases = {
      {"F1", {Key(SDLK_F1)}, 1},
      {"F1 held down repeats nothing", {Key(SDLK_F1), Key(SDLK_F1, 1), Key(SDLK_F1, 1)}, 1},
      {"other keys", {Key(SDLK_F2), Key(SDLK_a)}, 0},
      {"three-finger tap",
       {Finger(kDown, 0), Finger(kDown, 20), Finger(kDown, 40), Finger(kUp, 200), Finger(kUp, 210), Finger(kUp, 220)},
       1},
      {"two fingers", {Finger(kDown, 0), Finger(kDown, 20), Finger(kUp, 100), Finger(kUp, 120)}, 0},
      {"four fingers",
       {Finger(kDown, 0), Finger(kDown, 10), Finger(kDown, 20), Finger(kDown, 30), Finger(kUp, 100), Finger(kUp, 110),
        Finger(kUp, 120), Finger(kUp, 130)},
       0},
      {"three fingers held too long",
       {Finger(kDown, 0), Finger(kDown, 20), Finger(kDown, 40), Finger(kUp, 900), Finger(kUp, 910), Finger(kUp, 920)},
       0},
      {"a finger lifted before we listened, then a tap",
       {Finger(kUp, 0), Finger(kDown, 10), Finger(kDown, 20), Finger(kDown, 30), Finger(kUp, 100), Finger(kUp, 110),
        Finger(kUp, 120)},
       1},
      {"one finger after another is no tap",
       {Finger(kDown, 0), Finger(kUp, 50), Finger(kDown, 60), Finger(kUp, 100), Finger(kDown, 110), Finger(kUp, 150)},
       0},
  };
  // The case name is printed on failure, since the event lists themselves would be unreadable.
  for (const Case& c : cases) EXPECT_EQ(Toggles(c.events), c.toggles) << c.name;
}

}  // namespace
}  // namespace debug
