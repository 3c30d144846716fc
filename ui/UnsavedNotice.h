#pragma once
// UnsavedNotice: tells the player while progress cannot be saved (a full disk) and, each frame, lets the store
// try again. Play goes on meanwhile; the store keeps every change and saves them all once there is room. A session
// that saves nothing at all (its save could not be opened, or is not guarded against a second copy) shows the
// notice for good, with its own text. Each change of the notice is a trace event "unsaved_notice" (shown: true or
// false).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
namespace ui {
class Text;
}
}  // namespace eng

namespace GGame {

class UnsavedNotice : public eng::Behaviour {
public:
  eng::Ref<eng::GameObject> message;  ///< shown while writes wait; hidden otherwise
  eng::Ref<eng::ui::Text> text;       ///< the message's text
  std::string waiting;                ///< while writes wait
  std::string savesNothing;           ///< for a session that saves nothing

  void Update() override;
};

}  // namespace GGame
