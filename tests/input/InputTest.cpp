/*
 * Feeds hand-built SDL events to Input and checks what the next frame makes of them: the events
 * sent to onEvent, the steering vector and the pointer events that reach the UI. Feed just queues,
 * and Step runs the frame that applies the queue, so a test feeds, steps and then looks. SDL gives
 * mouse positions in pixels and finger positions as fractions of the window, both with y growing
 * downwards; the results are in reference units with y growing upwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/engine/EngineFixture.h"

namespace eng::input::test {
namespace {

// SDL_Event is a union, so it is zeroed before the button fields are set. The default `which` of 0
// stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.button = button;
  e.button.which = which;
  return e;
}
SDL_Event MouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
// x and y are fractions of the window from 0 to 1, not pixels. The finger id is an arbitrary
// number from SDL, which Input maps to a small id of its own.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
SDL_Event Key(Uint32 type, SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}
// The value runs from -32768 to 32767, and for a stick's y axis the negative end is up.
SDL_Event Axis(SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = value;
  return e;
}

/// A 540 x 960 window: half the reference resolution, so reference units are window pixels x 2.
class InputTest : public eng::test::EngineTest {
protected:
  Input& input = engine.Module<Input>();
  // Gathers events over the whole test and is not emptied between steps, so indices and sizes
  // count from the test's start.
  std::vector<InputEvent> seen;
  void SetUp() override {
    // The size has to be set before pointers are fed, because it fixes the scale: 1080 / 540 = 2
    // units per pixel.
    ui::GetScreen().SetSize({540, 960});
    input.onEvent.Add([this](const InputEvent& e) { seen.push_back(e); });
  }
  void ExpectPointer(size_t i, ui::PointerKind kind, int id, glm::vec2 at) {
    // Guards the indexing below. A failed ASSERT leaves just this helper, so the calling test goes
    // on.
    ASSERT_LT(i, seen.size());
    EXPECT_EQ(seen[i].type, InputEvent::Type::Pointer);
    EXPECT_EQ(seen[i].pointerKind, kind) << i;
    EXPECT_EQ(seen[i].pointerId, id) << i;
    EXPECT_NEAR(seen[i].position.x, at.x, 1e-3f) << i;
    EXPECT_NEAR(seen[i].position.y, at.y, 1e-3f) << i;
  }
};

TEST_F(InputTest, MouseDragBecomesPointerEventsInReferenceUnits) {
  std::vector<glm::vec2> worldDrags;
  ui::GetEventSystem().worldPointer.drag.Add([&](const ui::PointerEventData& e) { worldDrags.push_back(e.delta); });
  input.Feed(MouseMotion(10, 10));  // hover: dropped
  input.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 900));
  input.Feed(MouseMotion(280, 890));
  input.Feed(MouseButton(SDL_MOUSEBUTTONUP, 280, 890));
  input.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT));  // other buttons: dropped
  EXPECT_TRUE(seen.empty()) << "events wait for the frame's input phase";
  Step();
  ASSERT_EQ(seen.size(), 3u);
  // Pixel (270, 900) is doubled and flipped: x = 270 * 2 = 540, y = (960 - 900) * 2 = 120.
  ExpectPointer(0, ui::PointerKind::Down, ui::kMousePointerId, {540, 120});
  ExpectPointer(1, ui::PointerKind::Move, ui::kMousePointerId, {560, 140});
  ExpectPointer(2, ui::PointerKind::Up, ui::kMousePointerId, {560, 140});
  ASSERT_EQ(worldDrags.size(), 1u);
  // The pointer went 10 pixels right and 10 up. Up is a falling y in the window but a rising one
  // in the game, so both parts come out as +20.
  EXPECT_EQ(worldDrags[0], glm::vec2(20, 20));
}

TEST_F(InputTest, TouchFingersGetSmallIdsAndNormalisedPositions) {
  input.Feed(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.75f));
  input.Feed(Finger(SDL_FINGERDOWN, 42, 0.0f, 1.0f));
  input.Feed(Finger(SDL_FINGERUP, 9001, 0.5f, 0.75f));
  input.Feed(Finger(SDL_FINGERDOWN, 7, 1.0f, 0.0f));                                       // takes the freed id 0
  input.Feed(Finger(SDL_FINGERMOTION, 555, 0.2f, 0.2f));                                   // never came down: dropped
  input.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));  // synthesised: dropped
  Step();
  ASSERT_EQ(seen.size(), 4u);
  // x = 0.5 * 1080 = 540 and y = (1 - 0.75) * 1920 = 480.
  ExpectPointer(0, ui::PointerKind::Down, 0, {540, 480});
  ExpectPointer(1, ui::PointerKind::Down, 1, {0, 0});
  ExpectPointer(2, ui::PointerKind::Up, 0, {540, 480});
  // Finger 7 reuses id 0 because finger 9001 was lifted earlier in the same frame; finger 42 still
  // holds id 1.
  ExpectPointer(3, ui::PointerKind::Down, 0, {1080, 1920});
}

TEST_F(InputTest, LandscapeWindowMapsPointersOntoTheCentredGameAndDropsPressesOnTheBars) {
  ui::GetScreen().FitWindow({1280, 720});                  // the game: 405 x 720 from x = 437
  input.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 600));  // left bar: dropped, so is its release
  input.Feed(MouseButton(SDL_MOUSEBUTTONUP, 100, 600));
  input.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 437 + 202, 600));  // on the game's lower third
  input.Feed(MouseMotion(1200, 600));                            // a drag may leave the game
  input.Feed(MouseButton(SDL_MOUSEBUTTONUP, 1200, 600));
  input.Feed(Finger(SDL_FINGERDOWN, 3, 0.95f, 0.5f));  // right bar
  // A finger that came down on a bar stays ignored even when it moves over the game. It takes no
  // id either, so finger 4 below gets id 0.
  input.Feed(Finger(SDL_FINGERMOTION, 3, 0.5f, 0.5f));
  input.Feed(Finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f));
  Step();
  const float k = 1920.0f / 720.0f;  // reference units per window pixel
  ASSERT_EQ(seen.size(), 4u);
  // The press is 202 pixels into the game and 720 - 600 = 120 above its bottom edge, which gives
  // about (538.7, 320).
  ExpectPointer(0, ui::PointerKind::Down, ui::kMousePointerId, {202 * k, 120 * k});
  // 1200 - 437 = 763 pixels, or about 2035 units. That is beyond the game's width of 1080, so the
  // position is not clamped during a drag.
  ExpectPointer(1, ui::PointerKind::Move, ui::kMousePointerId, {763 * k, 120 * k});
  ExpectPointer(2, ui::PointerKind::Up, ui::kMousePointerId, {763 * k, 120 * k});
  // Half of 1280 is pixel 640, which is 640 - 437 = 203 pixels into the game.
  ExpectPointer(3, ui::PointerKind::Down, 0, {203 * k, 360 * k});
}

TEST_F(InputTest, KeysSteerInEightDirections) {
  // Diagonals are scaled to length 1, so two held keys steer no harder than one.
  const float d = 1.0f / std::sqrt(2.0f);
  struct Case {
    std::vector<SDL_Scancode> held;
    glm::vec2 expected;
  };
  const Case cases[] = {
      {{SDL_SCANCODE_W}, {0, 1}},
      {{SDL_SCANCODE_DOWN}, {0, -1}},
      {{SDL_SCANCODE_A}, {-1, 0}},
      {{SDL_SCANCODE_RIGHT}, {1, 0}},
      {{SDL_SCANCODE_W, SDL_SCANCODE_D}, {d, d}},
      {{SDL_SCANCODE_W, SDL_SCANCODE_S}, {0, 0}},
      {{SDL_SCANCODE_SPACE}, {0, 0}},
  };
  // The cases share one Input. Each releases its keys and checks for zero, so that no key is
  // carried over into the next case.
  for (const Case& c : cases) {
    for (SDL_Scancode k : c.held) input.Feed(Key(SDL_KEYDOWN, k));
    Step();
    EXPECT_NEAR(input.steering().x, c.expected.x, 1e-5f);
    EXPECT_NEAR(input.steering().y, c.expected.y, 1e-5f);
    for (SDL_Scancode k : c.held) input.Feed(Key(SDL_KEYUP, k));
    Step();
    EXPECT_EQ(input.steering(), glm::vec2(0.0f));
  }
}

TEST_F(InputTest, KeyRepeatsAndFocusLossDoNotLeaveKeysStuck) {
  input.Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_D));
  input.Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_D, true));
  Step();
  // The press and its repeat together make one event, as the repeat changes nothing.
  EXPECT_EQ(seen.size(), 1u);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // No key-up for D is ever fed, so losing the focus must itself release the held key.
  input.Feed(focus);
  Step();
  EXPECT_EQ(input.steering(), glm::vec2(0.0f));
}

TEST_F(InputTest, AKeyPressCountsForOneFrameAndRepeatsDoNot) {
  input.Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_R));
  EXPECT_FALSE(input.KeyWentDown(SDL_SCANCODE_R)) << "not before the frame applies it";
  Step();
  EXPECT_TRUE(input.KeyWentDown(SDL_SCANCODE_R));
  EXPECT_FALSE(input.KeyWentDown(SDL_SCANCODE_T));
  // R is still held here, yet a repeat is not a new press, and the press itself counted for the
  // previous frame alone.
  input.Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_R, true));
  Step();
  EXPECT_FALSE(input.KeyWentDown(SDL_SCANCODE_R));
}

TEST_F(InputTest, GamepadStickSteersOutsideItsDeadZone) {
  input.Feed(Axis(SDL_CONTROLLER_AXIS_LEFTX, 3000));  // inside the dead zone
  Step();
  EXPECT_EQ(input.steering(), glm::vec2(0.0f));
  EXPECT_TRUE(seen.empty());
  // The x value of 3000 from the earlier frame still stands, so the stick is now far outside the
  // dead zone as a whole.
  input.Feed(Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768));  // fully up
  Step();
  // Full deflection plus a little sideways: kept to length 1, pointing where the stick points.
  EXPECT_NEAR(glm::length(input.steering()), 1.0f, 1e-5f);
  // The small x part must survive once y is large, which shows that the dead zone is not applied
  // to each axis alone. The ratio is 3000 / 32767, about 0.092.
  EXPECT_NEAR(input.steering().x / input.steering().y, 3000 / 32767.0f, 1e-4f);
}

TEST_F(InputTest, InjectionPassesTheSameWayAsDeviceInput) {
  std::vector<int> downs;
  ui::GetEventSystem().worldPointer.down.Add([&](const ui::PointerEventData& e) { downs.push_back(e.pointerId); });
  input.InjectPointer(ui::PointerKind::Down, 4, {100, 100});
  // The vector has length 5 and is cut to length 1: 3 / 5 = 0.6 and 4 / 5 = 0.8.
  input.SetSteering({3, 4});
  Step();
  EXPECT_EQ(downs, std::vector<int>{4});
  EXPECT_NEAR(input.steering().x, 0.6f, 1e-5f);
  EXPECT_NEAR(input.steering().y, 0.8f, 1e-5f);
  ASSERT_EQ(seen.size(), 2u);
  // Events keep the order in which they were injected: the pointer first, then the steering.
  EXPECT_EQ(seen[1].type, InputEvent::Type::Steering);
}

TEST_F(InputTest, ClickInTheWindowPressesTheButtonDrawnThere) {
  GameObject* canvas = Make("Canvas");
  canvas->AddComponent<ui::Canvas>();
  GameObject* settings = Make("Settings", &canvas->transform());
  ui::RectTransform& rect = ui::RectOf(*settings);
  rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(1.0f);  // top-right corner, 200 x 200 units
  // Pinned by its top-right corner, the button covers x 880 to 1080 and y 1720 to 1920, which is x
  // 440 to 540 and y 0 to 100 in window pixels.
  rect.sizeDelta = {200, 200};
  settings->AddComponent<ui::Image>();
  int clicks = 0;
  settings->AddComponent<ui::Button>()->onClick.Add([&] { ++clicks; });

  // 200 units are 100 window pixels; window y grows downwards.
  input.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 500, 40));
  input.Feed(MouseButton(SDL_MOUSEBUTTONUP, 500, 40));
  // Pixel 400 is unit 800, short of the left edge at 880, so this press and release add no click.
  input.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 400, 40));  // left of it
  input.Feed(MouseButton(SDL_MOUSEBUTTONUP, 400, 40));
  Step();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace eng::input::test
