#pragma once
// AutoPlayer: the built-in bot (--autoplay). It plays only through the input a player has: it injects finger
// presses, moves and releases into the input module, so the joystick, the touch pad and the buttons see exactly
// what a hand would make, on the same frame loop.
//
// Building blocks are routines a longer play composes; each leaves the finger lifted when it ends:
//   co_await bot.WalkTo("BusStop1");   // drag the stick until the avatar stands within arriveDistance
//   if (!bot.lastWalkArrived) ...      // blocked or out of time
// The default play waits for the stage to be ready, then walks `route` in order, tracing each walk
// ("autoplay": target, arrived).
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace GGame {

class JoyStick;

class AutoPlayer : public eng::Behaviour {
public:
  static constexpr const char* kPlayRoutine = "AutoPlay";
  static constexpr const char* kTraceEvent = "autoplay";
  /// Pointer id of the bot's finger (real fingers count up from 0).
  static constexpr int kFinger = 9;

  /// World units from the target (on the ground plane) that count as arrived.
  float arriveDistance = 1.0f;
  /// Seconds of game time a walk may take before the bot lets go.
  float walkTimeout = 20.0f;
  /// How far the finger moves from where the drag began, canvas units: beyond the knob's reach, so the stick is
  /// pushed fully and the bot walks at full speed.
  float dragReach = 150.0f;
  /// Targets walked in order by the default play: object names on the current island.
  std::vector<std::string> route{"HireSpot1", "BusStop1", "Dorm1", "WoodenGame1"};
  /// Whether the last WalkTo ended at its target.
  bool lastWalkArrived = false;
  /// Walks steer through the keyboard's direction instead of a finger on the joystick.
  bool steerByKeys = false;

  /// The object of that name on the avatar's current island (any depth), or null.
  eng::Transform* FindTarget(std::string_view name) const;
  /// Presses on the joystick's rest point and steers towards the target until arrived, blocked or out of time.
  eng::Routine WalkTo(std::string targetName);
  /// The same towards an object found already.
  eng::Routine WalkTo(eng::Ref<eng::Transform> target);
  /// The longer play run after `route`, when set (the island bot).
  std::function<eng::Routine(AutoPlayer&)> play;

  void Start() override;

private:
  eng::Routine Play();
  /// Where the finger goes down: the stick's resting centre (the lower third when no stick is found).
  glm::vec2 PressPoint() const;
  void Finger(eng::ui::PointerKind kind, glm::vec2 position) const;
  /// WalkTo by the keyboard's steering direction, released when it ends.
  eng::Routine SteerTo(eng::Ref<eng::Transform> target);
  /// The way on the ground to the target; nothing once there (lastWalkArrived set), out of time or without one.
  std::optional<glm::vec2> WayTo(const eng::Ref<eng::Transform>& target, double giveUp);

  /// The stick last found: every walk asks, and finding it walks the whole scene.
  mutable eng::Ref<JoyStick> stick_;
};

}  // namespace GGame
