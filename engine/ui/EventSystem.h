#pragma once
// EventSystem: routes pointer input to the UI. Hit-testing walks the canvases from the top (highest sortOrder)
// and each canvas in reverse draw order (children over parents, later siblings over earlier), skipping inactive
// objects, disabled graphics, graphics with raycastTarget off and subtrees under a CanvasGroup that does not
// block raycasts. A press that hits no graphic goes to the world path (worldPointer), and that pointer's moves
// and release follow it there, so the joystick and the game controller see whole gestures.
#include <glm/glm.hpp>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace eng::ui {

class Graphic;

class EventSystem final : public EngineModule {
public:
  explicit EventSystem(Engine&) {}

  /// Handles one pointer event now. Position in reference units (see Screen).
  void Process(PointerKind kind, int pointerId, glm::vec2 position);
  /// The topmost graphic that takes pointers at `position`, or null.
  Graphic* Raycast(glm::vec2 position) const;
  /// True while the pointer is pressed and its press was taken by the UI.
  bool IsPointerOverUI(int pointerId) const;
  /// Reference units of movement before a pressed pointer starts a drag; 0 drags on the first move.
  float dragThreshold = 0.0f;

  /// Presses, moves and releases of gestures that began outside the UI.
  struct WorldPointerEvents {
    Event<const PointerEventData&> down;
    Event<const PointerEventData&> drag;
    Event<const PointerEventData&> up;
  };
  WorldPointerEvents worldPointer;

private:
  struct Gesture {
    PointerEventData data;
    bool overUI = false;
    Ref<GameObject> clickTarget;
    Ref<GameObject> dragTarget;
    Ref<GameObject> upTarget;
  };
  void Down(Gesture& g);
  void Move(Gesture& g, glm::vec2 position);
  void Up(Gesture& g);
  std::unordered_map<int, Gesture> gestures_;
};

/// The current engine's event system.
EventSystem& GetEventSystem();

}  // namespace eng::ui
