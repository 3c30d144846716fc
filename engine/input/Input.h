#pragma once
// Input: turns platform events into pointer events for the UI event system and a steering direction for the
// avatar. Each frame the window hands over the polled SDL events with Feed; frame phase 1 (loop.hooks.input)
// then applies everything fed or injected since the last frame, in order, through onEvent and into the UI.
//
// Pointers: the left mouse button (id ui::kMousePointerId; touch-synthesised mouse events are ignored) and touch
// fingers (ids 0, 1, ... in the order they came down, reused once lifted). Motion without a press is dropped.
// Steering: WASD and the arrow keys, plus a game controller's left stick with a radial dead zone; x right, y up.
#include <SDL2/SDL.h>

#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/input/InputEvent.h"

namespace eng::input {

class Input final : public EngineModule {
public:
  /// Plugs into engine.loop.hooks.input.
  explicit Input(Engine& engine);
  ~Input() override;

  /// Translates one SDL event (window pixels, touch coordinates normalised) and queues what it means.
  void Feed(const SDL_Event& event);
  /// Queues a pointer event in reference units, as a bot or a replay would.
  void InjectPointer(ui::PointerKind kind, int pointerId, glm::vec2 position);
  /// Queues a steering direction that replaces the current one (clamped to length 1).
  void SetSteering(glm::vec2 direction);

  /// Current steering direction; zero when nothing steers.
  glm::vec2 steering() const { return steering_; }
  /// True during the frame after `key` went down (held keys repeating do not count).
  bool KeyWentDown(SDL_Scancode key) const;
  /// Raised for every event as it is applied, before the UI sees it (recorders listen here).
  Event<const InputEvent&> onEvent;
  /// Stick deflection (fraction of full) below which the stick reads as centred.
  float stickDeadZone = 0.2f;

  /// Frame phase 1: applies the queued events.
  void ApplyQueued();

private:
  void FeedMouseButton(const SDL_MouseButtonEvent& e, ui::PointerKind kind);
  void FeedMouseMotion(const SDL_MouseMotionEvent& e);
  void FeedFinger(const SDL_TouchFingerEvent& e, ui::PointerKind kind);
  void FeedKey(const SDL_KeyboardEvent& e);
  void FeedAxis(const SDL_ControllerAxisEvent& e);
  void FeedDevice(const SDL_ControllerDeviceEvent& e, bool added);
  void QueueDeviceSteering();
  glm::vec2 WindowToReference(glm::vec2 windowPixels) const;  ///< SDL window coordinates (y down)
  bool OnBars(glm::vec2 windowPixels) const;                  ///< outside the game's screen (y down)
  int FingerId(SDL_FingerID finger, bool create);

  std::vector<InputEvent> queue_;
  std::vector<SDL_Scancode> pressesQueued_;  // keys gone down since the last ApplyQueued
  std::vector<SDL_Scancode> pressed_;        // and those of this frame
  glm::vec2 steering_{0.0f};
  // Device state behind the steering events.
  unsigned heldDirections_ = 0;  // bits: up, down, left, right
  glm::vec2 stick_{0.0f};
  glm::vec2 lastDeviceSteering_{0.0f};
  bool mouseDown_ = false;
  std::unordered_map<SDL_FingerID, int> fingers_;
  std::unordered_map<SDL_JoystickID, SDL_GameController*> controllers_;
};

}  // namespace eng::input
