/*
 * Steers the avatar by writing its MoveSpeed, playerMoveDir and steerShare, which the avatar's own
 * Update turns into movement. World pointer events pass through WorldDown, WorldDrag and WorldUp
 * into the same begin, drag and end handlers that UI drags call. ITouch is decided once at the
 * start of a drag and gates the rest of it, and while it is set the device steering in Update
 * stands back.
 */
#include "game/core/JoyStick.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "game/core/PlayerController.h"

namespace GGame {

// Looked up by tag until found and then reused; callers must handle null while no avatar exists.
PlayerController* JoyStick::Avatar() {
  if (!playerController)
    if (eng::GameObject* found = eng::Engine::Current().FindWithTag(PlayerController::kTag))
      playerController = found->GetComponent<PlayerController>();
  return playerController.Get();
}

void JoyStick::Awake() {
  if (rect) initalPos1 = rect->position();
  if (touch) initalPos2 = touch->position();
  Avatar();
}

void JoyStick::OnEnable() {
  auto& pointer = eng::ui::GetEventSystem().worldPointer;
  down_ = pointer.down.Add([this](const eng::ui::PointerEventData& e) { WorldDown(e); });
  drag_ = pointer.drag.Add([this](const eng::ui::PointerEventData& e) { WorldDrag(e); });
  up_ = pointer.up.Add([this](const eng::ui::PointerEventData& e) { WorldUp(e); });
}

void JoyStick::OnDisable() {
  auto& pointer = eng::ui::GetEventSystem().worldPointer;
  pointer.down.Remove(down_);
  pointer.drag.Remove(drag_);
  pointer.up.Remove(up_);
  // The release can no longer arrive once the handlers are removed, so a drag in progress is ended
  // here; otherwise the avatar would walk on.
  if (worldDragging_) OnEndDrag({});
  worldPointer_ = kNoPointer;
  worldDragging_ = false;
}

void JoyStick::WorldDown(const eng::ui::PointerEventData& e) {
  if (worldPointer_ != kNoPointer) return;  // a second finger does not take over the stick
  worldPointer_ = e.pointerId;
  worldDragging_ = false;
}

void JoyStick::WorldDrag(const eng::ui::PointerEventData& e) {
  if (e.pointerId != worldPointer_) return;
  // On this path a press alone steers nothing; the first move opens the drag, so a plain tap does
  // not reach OnBeginDrag.
  if (!worldDragging_) {
    worldDragging_ = true;
    OnBeginDrag(e);
  }
  OnDrag(e);
}

void JoyStick::WorldUp(const eng::ui::PointerEventData& e) {
  if (e.pointerId != worldPointer_) return;
  if (worldDragging_) OnEndDrag(e);
  worldPointer_ = kNoPointer;
  worldDragging_ = false;
}

void JoyStick::BeginWalking() {
  PlayerController* avatar = Avatar();
  if (!avatar) return;
  avatar->MoveSpeed = PlayerController::kSteerSpeed;
  // Full speed until OnDrag sets a share; device steering does not set one and so walks at full
  // speed.
  avatar->steerShare = 1.0f;
  avatar->PlayAnim(PlayerController::kWalkingState);
  avatar->MovePerson();
}

void JoyStick::StopWalking() {
  PlayerController* avatar = Avatar();
  if (!avatar) return;
  avatar->MoveSpeed = 0;
  avatar->steerShare = 1.0f;
  avatar->PlayAnim(PlayerController::kIdleState);
  avatar->StopMovePerson();
}

void JoyStick::OnBeginDrag(const eng::ui::PointerEventData& e) {
  hint_.HideGuide1();
  if (Touch) Touch->SetActive(true);
  // With a reference height of 1280 this is 426, and a drag that begins at exactly 426 still
  // steers.
  const int lowerThird = static_cast<int>(eng::ui::GetScreen().referenceSize().y) / 3;
  ITouch = e.position.y <= static_cast<float>(lowerThird);
  if (!ITouch) return;
  if (rect) rect->setPosition(e.position);
  initalPos = touch ? touch->position() : e.position;
  BeginWalking();
}

void JoyStick::OnDrag(const eng::ui::PointerEventData& e) {
  if (!ITouch) return;
  const glm::vec2 d = e.position - initalPos;
  const float length = glm::length(d);
  if (PlayerController* avatar = Avatar()) {
    avatar->playerMoveDir = {d.x, 0.0f, d.y};
    avatar->steerShare = SpeedShare(length);
  }
  // Past the rim the knob is held on it: at radius 120, a pointer 200 to the right puts the knob
  // 120 to the right.
  if (touch) touch->setPosition(length < moveRadius ? e.position : initalPos + moveRadius * d / length);
  if (PlayerController* avatar = Avatar()) avatar->MovePerson();
}

float JoyStick::SpeedShare(float distance) const {
  if (moveRadius <= 0.0f || distance >= moveRadius) return 1.0f;  // a full push is exactly today's speed
  const float share = distance / moveRadius;
  if (share <= deadZone) return 0.0f;
  // Rescaled so that speed grows from zero at the dead zone's edge: 69 of 120 is 0.575, and 0.425
  // / 0.85 gives 0.5.
  return (share - deadZone) / (1.0f - deadZone);
}

void JoyStick::OnEndDrag(const eng::ui::PointerEventData&) {
  if (!ITouch) return;
  if (rect) rect->setPosition(initalPos1);
  if (touch) touch->setPosition(initalPos2);
  StopWalking();
  ITouch = false;
}

void JoyStick::Update() { SteerWithDevice(); }

// Keys and sticks steer like a drag that never leaves the lower third; the last heading is kept when they stop.
void JoyStick::SteerWithDevice() {
  eng::Engine& engine = eng::Engine::Current();
  if (ITouch || !engine.HasModule<eng::input::Input>()) return;
  const glm::vec2 steering = engine.Module<eng::input::Input>().steering();
  const bool steering_now = glm::length(steering) > 0.0f;
  if (steering_now) {
    if (PlayerController* avatar = Avatar()) avatar->playerMoveDir = {steering.x, 0.0f, steering.y};
    if (!deviceSteering_) BeginWalking();
  } else if (deviceSteering_) {
    StopWalking();
  }
  deviceSteering_ = steering_now;
}

}  // namespace GGame
