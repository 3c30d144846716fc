#pragma once
// UnsavedNotice: tells the player while progress cannot be saved (a full disk) and, each frame, lets the store
// try again. Play goes on meanwhile; the store keeps every change and saves them all once there is room. Each
// change of the notice is a trace event "unsaved_notice" (shown: true or false).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace GGame {

class UnsavedNotice : public eng::Behaviour {
public:
  eng::Ref<eng::GameObject> message;  ///< shown while writes wait; hidden otherwise

  void Update() override;
};

}  // namespace GGame
