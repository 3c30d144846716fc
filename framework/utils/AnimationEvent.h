#pragma once
// G::AnimationEvent: receives an animation's named events and hands them to the handlers set on the object.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <string>

namespace G {

class AnimationEvent : public eng::Behaviour {
public:
  eng::Event<int> onAnimEvent;
  eng::Event<> onAnimFinished;
  eng::Event<int> onAnimFinishedMsgid;
  eng::Event<std::string> onAnimFinishedMsg;

  void OnAnimEvent(int msg) { onAnimEvent.Invoke(msg); }
  void OnAnimFinished() { onAnimFinished.Invoke(); }
  void OnAnimFinishedMsgid(int msgid) { onAnimFinishedMsgid.Invoke(msgid); }
  void OnAnimFinishedMsg(const std::string& msg) { onAnimFinishedMsg.Invoke(msg); }
};

}  // namespace G
