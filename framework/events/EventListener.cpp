#include "framework/events/EventListener.h"

namespace GGame {

bool EventListener::IsEqual(const EventListener& l, int paramNum) const {
  // A destroyed component's address may be reused by a new object: it equals nothing.
  if (IsDestroyedComponent() || l.IsDestroyedComponent()) return false;
  if (obj != l.obj || type != l.type || method != l.method) return false;
  switch (paramNum) {
    case 0: return funcDelegate && l.funcDelegate;
    case 1: return funcOneParamDelegate && l.funcOneParamDelegate;
    default: return false;
  }
}

}  // namespace GGame
