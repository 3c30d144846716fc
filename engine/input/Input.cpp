/*
 * Turns SDL events into queued pointer and steering events, which ApplyQueued hands to listeners,
 * the UI and the steering value when the loop's input hook runs. Injected input joins the same
 * queue and so keeps its order with device input. Held keys and the stick are merged into one
 * steering vector, queued when it changes. Key presses travel in a separate pair of lists that are
 * swapped at the same moment.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/BackAction.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

namespace eng::input {

namespace {
enum Direction : unsigned { kUp = 1, kDown = 2, kLeft = 4, kRight = 8 };

// Scancodes name physical keys, so the W, A, S and D positions stay put on other keyboard layouts.
unsigned DirectionOf(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_W:
    case SDL_SCANCODE_UP: return kUp;
    case SDL_SCANCODE_S:
    case SDL_SCANCODE_DOWN: return kDown;
    case SDL_SCANCODE_A:
    case SDL_SCANCODE_LEFT: return kLeft;
    case SDL_SCANCODE_D:
    case SDL_SCANCODE_RIGHT: return kRight;
    default: return 0;
  }
}

// Opposite keys cancel out. Up and right give (1, 1), which the caller shortens to about (0.71,
// 0.71).
glm::vec2 KeyVector(unsigned held) {
  glm::vec2 v{0.0f};
  if (held & kUp) v.y += 1.0f;
  if (held & kDown) v.y -= 1.0f;
  if (held & kLeft) v.x -= 1.0f;
  if (held & kRight) v.x += 1.0f;
  return v;
}

// Shorter vectors keep their length, so a half-tilted stick still steers at half strength, and a
// zero vector is never divided.
glm::vec2 ClampLength(glm::vec2 v) {
  const float length = glm::length(v);
  return length > 1.0f ? v / length : v;
}

constexpr float kAxisFull = 32767.0f;
}  // namespace

Input::Input(Engine& engine) {
  // The hook captures this object, which must therefore still exist whenever the loop calls it.
  engine.loop.hooks.input = [this] { ApplyQueued(); };
}

Input::~Input() {
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
}

void Input::Feed(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: FeedMouseButton(event.button, ui::PointerKind::Down); break;
    case SDL_MOUSEBUTTONUP: FeedMouseButton(event.button, ui::PointerKind::Up); break;
    case SDL_MOUSEMOTION: FeedMouseMotion(event.motion); break;
    case SDL_FINGERDOWN: FeedFinger(event.tfinger, ui::PointerKind::Down); break;
    case SDL_FINGERMOTION: FeedFinger(event.tfinger, ui::PointerKind::Move); break;
    case SDL_FINGERUP: FeedFinger(event.tfinger, ui::PointerKind::Up); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: FeedKey(event.key); break;
    case SDL_CONTROLLERAXISMOTION: FeedAxis(event.caxis); break;
    case SDL_CONTROLLERDEVICEADDED: FeedDevice(event.cdevice, true); break;
    case SDL_CONTROLLERDEVICEREMOVED: FeedDevice(event.cdevice, false); break;
    case SDL_WINDOWEVENT:
      // Keys released while the window had no focus never arrive; let go of them now.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && heldDirections_ != 0) {
        heldDirections_ = 0;
        // Recomputed rather than set to zero, so a tilted stick goes on steering.
        QueueDeviceSteering();
      }
      break;
    default: break;
  }
}

// Takes reference coordinates, as the UI does; window pixels must go through WindowToReference
// first.
void Input::InjectPointer(ui::PointerKind kind, int pointerId, glm::vec2 position) {
  InputEvent e;
  e.type = InputEvent::Type::Pointer;
  e.pointerKind = kind;
  e.pointerId = pointerId;
  e.position = position;
  queue_.push_back(e);
}

// Bypasses the device comparison, so a direction set here holds until another call or until the
// keys and stick yield a new vector.
void Input::SetSteering(glm::vec2 direction) {
  InputEvent e;
  e.type = InputEvent::Type::Steering;
  e.steering = ClampLength(direction);
  queue_.push_back(e);
}

void Input::ApplyQueued() {
  // Handlers may inject more input; that waits for the next frame.
  std::vector<InputEvent> events;
  events.swap(queue_);
  // Presses gathered since the last call become current and the older ones are dropped, so each
  // press is seen for one round.
  pressed_.swap(pressesQueued_);
  pressesQueued_.clear();
  ui::EventSystem& ui = ui::GetEventSystem();
  for (const InputEvent& e : events) {
    // Listeners hear of an event before it takes effect, so steering still has its earlier value
    // here.
    onEvent.Invoke(e);
    if (e.type == InputEvent::Type::Steering) {
      steering_ = e.steering;
    } else {
      ui.Process(e.pointerKind, e.pointerId, e.position);
    }
  }
  // Escape on a keyboard, the back key on a phone: the topmost pop-up closes.
  if (KeyWentDown(SDL_SCANCODE_ESCAPE) || KeyWentDown(SDL_SCANCODE_AC_BACK)) ui::PressBack();
}

glm::vec2 Input::WindowToReference(glm::vec2 windowPixels) const {
  const ui::Screen& screen = ui::GetScreen();
  // SDL counts y down from the top and the screen counts it up: 100 in a window 720 high becomes
  // 620.
  return screen.WindowToReference({windowPixels.x, screen.windowSize().y - windowPixels.y});
}

bool Input::OnBars(glm::vec2 windowPixels) const {
  const ui::Screen& screen = ui::GetScreen();
  return !screen.Contains({windowPixels.x, screen.windowSize().y - windowPixels.y});
}

void Input::FeedMouseButton(const SDL_MouseButtonEvent& e, ui::PointerKind kind) {
  // SDL also reports touches as mouse events; those arrive through FeedFinger already and would
  // count twice.
  if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return;
  // A press on the bars beside the game is nobody's, and so is its release.
  if (kind == ui::PointerKind::Down && OnBars({float(e.x), float(e.y)})) return;
  // Tests the button state and not the position, so a drag that ends over the bars still delivers
  // its release.
  if (kind == ui::PointerKind::Up && !mouseDown_) return;
  mouseDown_ = kind == ui::PointerKind::Down;
  InjectPointer(kind, ui::kMousePointerId, WindowToReference({float(e.x), float(e.y)}));
}

void Input::FeedMouseMotion(const SDL_MouseMotionEvent& e) {
  if (e.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
  InjectPointer(ui::PointerKind::Move, ui::kMousePointerId, WindowToReference({float(e.x), float(e.y)}));
}

// Gives each finger a small id for as long as it is down. With 0 and 1 held, lifting 0 lets the
// next finger take 0 again. Returns -1 for an unknown finger unless create is set.
int Input::FingerId(SDL_FingerID finger, bool create) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  if (!create) return -1;
  int id = 0;  // the lowest id no finger holds
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
  fingers_[finger] = id;
  return id;
}

void Input::FeedFinger(const SDL_TouchFingerEvent& e, ui::PointerKind kind) {
  const glm::vec2 window = ui::GetScreen().windowSize();
  // SDL gives finger positions as fractions of the window, so 0.5 across 1280 pixels is 640.
  const glm::vec2 at{e.x * window.x, e.y * window.y};
  if (kind == ui::PointerKind::Down && OnBars(at)) return;
  const int id = FingerId(e.fingerId, kind == ui::PointerKind::Down);
  if (id < 0) return;  // a finger we never saw come down
  // Frees the id for the next finger. The queue keeps order, so this release is still handled
  // before a new press with the same id.
  if (kind == ui::PointerKind::Up) fingers_.erase(e.fingerId);
  InjectPointer(kind, id, WindowToReference(at));
}

bool Input::KeyWentDown(SDL_Scancode key) const {
  return std::find(pressed_.begin(), pressed_.end(), key) != pressed_.end();
}

void Input::FeedKey(const SDL_KeyboardEvent& e) {
  // Records every key, not just the steering ones. Auto-repeat is left out so that holding a key
  // counts as one press.
  if (e.type == SDL_KEYDOWN && !e.repeat) pressesQueued_.push_back(e.keysym.scancode);
  const unsigned direction = DirectionOf(e.keysym.scancode);
  if (direction == 0 || e.repeat) return;
  if (e.type == SDL_KEYDOWN) {
    heldDirections_ |= direction;
  } else {
    heldDirections_ &= ~direction;
  }
  QueueDeviceSteering();
}

void Input::FeedAxis(const SDL_ControllerAxisEvent& e) {
  // The axis runs from -32768 to 32767, so full negative tilt would come out slightly below -1.
  const float value = std::fmax(-1.0f, e.value / kAxisFull);
  if (e.axis == SDL_CONTROLLER_AXIS_LEFTX) {
    stick_.x = value;
  } else if (e.axis == SDL_CONTROLLER_AXIS_LEFTY) {
    stick_.y = -value;  // the stick reports down as positive
  } else {
    return;
  }
  QueueDeviceSteering();
}

void Input::FeedDevice(const SDL_ControllerDeviceEvent& e, bool added) {
  if (added) {
    if (SDL_GameController* c = SDL_GameControllerOpen(e.which))
      controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
    return;
  }
  // SDL passes a device index when a controller is added but an instance id when it is removed,
  // hence the map is keyed by instance id.
  if (auto it = controllers_.find(e.which); it != controllers_.end()) {
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
    // An unplugged controller cannot report its stick returning to centre, so the last tilt would
    // otherwise keep steering.
    stick_ = glm::vec2(0.0f);
    QueueDeviceSteering();
  }
}

void Input::QueueDeviceSteering() {
  // The dead zone is measured on the length of the tilt, not on each axis, so it is round.
  const glm::vec2 stick = glm::length(stick_) < stickDeadZone ? glm::vec2(0.0f) : stick_;
  const glm::vec2 combined = ClampLength(KeyVector(heldDirections_) + stick);
  if (combined == lastDeviceSteering_) return;  // stick noise inside the dead zone changes nothing
  // Remembered before queuing, so the same vector is not queued again on the next event.
  lastDeviceSteering_ = combined;
  SetSteering(combined);
}

}  // namespace eng::input
