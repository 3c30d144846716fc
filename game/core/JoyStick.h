#pragma once
// JoyStick: the on-screen stick. A drag that begins in the lower third of the screen steers: the base jumps under
// the pointer, the knob follows it within moveRadius, and the avatar walks towards the pointer (screen right =
// world x, screen up = world z) at a speed that grows with the knob's deflection past a small dead zone, full at
// the rim. A drag that begins higher does nothing from start to end.
// Keyboard and gamepad steering from the input module drive the same playerMoveDir while no drag steers.
//
// Gestures reach it two ways: as drag events when it sits on a UI graphic, and from the event system's world
// pointer path (presses that hit no UI element, what the touch pad sees). On the world path it follows one
// pointer at a time; its first move begins the drag and its release ends it.
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GuideHint.h"

namespace GGame {

class PlayerController;

class JoyStick : public eng::Behaviour,
                 public eng::ui::IBeginDragHandler,
                 public eng::ui::IDragHandler,
                 public eng::ui::IEndDragHandler {
public:
  /// hint: the game screen's first hint, hidden when a drag begins.
  explicit JoyStick(GuideHint& hint) : hint_(hint) {}

  eng::Ref<eng::ui::RectTransform> rect;   ///< the base
  eng::Ref<eng::ui::RectTransform> touch;  ///< the knob
  eng::Ref<eng::GameObject> Touch;         ///< shown when a drag begins
  float moveRadius = 120.0f;               ///< how far the knob may leave its start, canvas units
  float moveSpeed = 10.0f;                 ///< kept for the scene; nothing reads it
  float deadZone = 0.15f;                  ///< share of moveRadius that does not move the avatar
  glm::vec2 initalPos{0.0f};               ///< knob position at drag start
  glm::vec2 initalPos1{0.0f};              ///< rest position of the base
  glm::vec2 initalPos2{0.0f};              ///< rest position of the knob
  eng::Ref<PlayerController> playerController;
  bool ITouch = false;  ///< the current drag steers

  /// The share of full speed a knob `distance` canvas units from its centre asks for: 0 inside the dead zone,
  /// rising linearly to exactly 1 at moveRadius and beyond.
  float SpeedShare(float distance) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnBeginDrag(const eng::ui::PointerEventData& e) override;
  void OnDrag(const eng::ui::PointerEventData& e) override;
  void OnEndDrag(const eng::ui::PointerEventData& e) override;

private:
  PlayerController* Avatar();
  void BeginWalking();
  void StopWalking();
  void SteerWithDevice();
  void WorldDown(const eng::ui::PointerEventData& e);
  void WorldDrag(const eng::ui::PointerEventData& e);
  void WorldUp(const eng::ui::PointerEventData& e);
  bool deviceSteering_ = false;
  GuideHint& hint_;

  static constexpr int kNoPointer = -1000;
  using PointerEvent = eng::Event<const eng::ui::PointerEventData&>;
  PointerEvent::Id down_ = 0, drag_ = 0, up_ = 0;
  int worldPointer_ = kNoPointer;  // the world-path pointer this stick follows
  bool worldDragging_ = false;
};

}  // namespace GGame
