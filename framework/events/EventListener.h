#pragma once
// EventListener: one method of one object listening under one event name.
#include <any>
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace GGame {

using EventDelegate = std::function<void()>;
using EventOneParamDelegate = std::function<void(const std::any& eventData)>;

struct EventListener {
  const void* obj = nullptr;           ///< identity of the listening object
  eng::Ref<eng::Component> component;  ///< the same object when it is a scene component
  bool isComponent = false;
  std::string type;                            ///< event name
  std::string method;                          ///< identity of the bound method within the object's class
  EventDelegate funcDelegate;                  ///< set for a method without parameters
  EventOneParamDelegate funcOneParamDelegate;  ///< set for a method with one parameter

  /// Same object, same event name and the same method bound with paramNum parameters (0 or 1; any other
  /// arity is never equal).
  bool IsEqual(const EventListener& l, int paramNum) const;
  /// True when it was a scene component whose object has since been destroyed.
  bool IsDestroyedComponent() const { return isComponent && !component; }
};

}  // namespace GGame
