/*
 * Moves the avatar between named targets by feeding the input module. Play waits for the stage,
 * walks each entry of route and then runs the longer play if one is set. A walk either drags a
 * finger or hands over to SteerTo; both ask WayTo for a fresh direction each frame and let go once
 * it returns nothing. WayTo sets lastWalkArrived and WalkTo clears it, so read the flag before
 * starting another walk.
 */
#include "autoplay/AutoPlayer.h"

#include <glm/gtx/norm.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/ui/Screen.h"
#include "game/core/GamePlay.h"
#include "game/core/JoyStick.h"
#include "game/core/PlayerController.h"

namespace GGame {
namespace {

// Searches depth first: a child's whole subtree comes before its next sibling, which decides the
// match when names repeat.
eng::Transform* FindBelow(eng::Transform& root, std::string_view name) {
  for (eng::Transform* child : root.children()) {
    if (child->gameObject().name == name) return child;
    if (eng::Transform* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

PlayerController* Avatar() {
  GamePlay* game = GamePlay::Instance();
  return game ? game->player.Get() : nullptr;
}

glm::vec2 Plane(glm::vec3 v) { return {v.x, v.z}; }

}  // namespace

void AutoPlayer::Start() { StartRoutine(kPlayRoutine, Play()); }

eng::Routine AutoPlayer::Play() {
  co_await eng::WaitUntil([] { return GamePlay::Instance() && GamePlay::Instance()->IsStageReady; });
  for (const std::string& target : route) {
    co_await WalkTo(target);
    eng::Trace::Event(kTraceEvent, {{"target", target}, {"arrived", lastWalkArrived}});
  }
  if (play) co_await play(*this);
}

eng::Transform* AutoPlayer::FindTarget(std::string_view name) const {
  PlayerController* avatar = Avatar();
  eng::Transform* island = avatar ? avatar->Island.Get() : nullptr;
  return island ? FindBelow(*island, name) : nullptr;
}

glm::vec2 AutoPlayer::PressPoint() const {
  // The game has one stick; a hidden or destroyed one is looked for again, as a search would skip it.
  if (!stick_ || stick_->IsDestroying() || !stick_->gameObject().activeInHierarchy())
    stick_ = eng::Engine::Current().FindObjectOfType<JoyStick>();
  if (const JoyStick* stick = stick_.Get(); stick && stick->rect) return stick->initalPos1;
  const glm::vec2 screen = eng::ui::GetScreen().referenceSize();
  // With a reference size of 1080 by 1920 the finger goes down at (540, 320).
  return {screen.x / 2, screen.y / 6};
}

void AutoPlayer::Finger(eng::ui::PointerKind kind, glm::vec2 position) const {
  eng::Engine::Current().Module<eng::input::Input>().InjectPointer(kind, kFinger, position);
}

eng::Routine AutoPlayer::WalkTo(std::string targetName) {
  lastWalkArrived = false;
  eng::Ref<eng::Transform> target = FindTarget(targetName);
  if (!target) {
    spdlog::warn("autoplay: no target named {} on this island", targetName);
    co_return;
  }
  co_await WalkTo(target);
}

eng::Routine AutoPlayer::WalkTo(eng::Ref<eng::Transform> target) {
  lastWalkArrived = false;
  if (steerByKeys) {
    co_await SteerTo(target);
    co_return;
  }
  const glm::vec2 centre = PressPoint();
  // The first move begins the drag where the finger is, so the stick's centre is the press point itself.
  Finger(eng::ui::PointerKind::Down, centre);
  Finger(eng::ui::PointerKind::Move, centre);
  const double giveUp = eng::Time::timeAsDouble() + walkTimeout;
  glm::vec2 finger = centre;
  while (const std::optional<glm::vec2> way = WayTo(target, giveUp)) {
    // The direction has length 1, so the finger stays dragReach from the centre: (0.6, 0.8) with a
    // reach of 150 puts it 90 right and 120 up.
    finger = centre + *way * dragReach;  // screen right = world x, screen up = world z
    Finger(eng::ui::PointerKind::Move, finger);
    co_await eng::NextFrame();
  }
  Finger(eng::ui::PointerKind::Up, finger);
  co_await eng::NextFrame();  // the release is applied at the next frame's input phase
}

std::optional<glm::vec2> AutoPlayer::WayTo(const eng::Ref<eng::Transform>& target, double giveUp) {
  PlayerController* avatar = Avatar();
  // The deadline is tested before the distance, so a target reached only as time runs out does not
  // count as arrived.
  if (!avatar || !target || eng::Time::timeAsDouble() >= giveUp) return std::nullopt;
  const glm::vec2 toTarget = Plane(target->position()) - Plane(avatar->transform().position());
  // Comparing squares saves a root: an offset of (0.3, 0.4) gives 0.25, within 1.0. With a
  // positive arriveDistance this exit also keeps a zero vector from normalize, which would yield
  // NaN.
  if (glm::length2(toTarget) <= arriveDistance * arriveDistance) {
    lastWalkArrived = true;
    return std::nullopt;
  }
  return glm::normalize(toTarget);
}

eng::Routine AutoPlayer::SteerTo(eng::Ref<eng::Transform> target) {
  auto& input = eng::Engine::Current().Module<eng::input::Input>();
  const double giveUp = eng::Time::timeAsDouble() + walkTimeout;
  while (const std::optional<glm::vec2> way = WayTo(target, giveUp)) {
    input.SetSteering(*way);  // x right, y up: the same axes as the finger's drag
    co_await eng::NextFrame();
  }
  // Reached however the loop ends, whether by arrival, timeout or a lost target, so no direction
  // stays held.
  input.SetSteering(glm::vec2(0.0f));
  co_await eng::NextFrame();
}

}  // namespace GGame
