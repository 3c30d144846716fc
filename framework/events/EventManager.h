#pragma once
// EventManager: a publish-and-subscribe bus keyed by event names.
//
// Two kinds of receivers hang under a name. Commands (IEvent) belong to one bus: Init registers every marked
// command class of the framework (FrameworkCommandClasses), and RegisterEvent adds others. Listeners are methods
// of objects, declared by their class (ListenerMethods.h); their map is shared by every bus. Send runs the
// commands first, then the listeners, each in list order; a receiver that fails is logged and the next one runs.
// Main thread only; receivers run inside Send.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/events/EventListener.h"
#include "framework/events/IEvent.h"
#include "framework/events/ListenerMethods.h"

namespace GGame {

/// A command class as Init finds it: its name, its markers and, when it implements IEvent, how to make one.
struct CommandClass {
  std::string name;
  std::vector<GEventAttribute> markers;
  std::function<std::shared_ptr<IEvent>()> create;  ///< empty when the class does not implement IEvent

  template <class T>
  static CommandClass Of(std::string className, std::vector<std::string> types) {
    CommandClass c{std::move(className), {}, {}};
    for (auto& t : types) c.markers.push_back({std::move(t)});
    if constexpr (std::is_base_of_v<IEvent, T>) c.create = [] { return std::make_shared<T>(); };
    return c;
  }
};

/// The marked command classes of the framework library, in declaration order.
std::vector<CommandClass> FrameworkCommandClasses();

class EventManager {
public:
  static constexpr const char* kNotAnEventSuffix = " 没有继承IEvent";

  /// Registers the framework's command classes (Init).
  EventManager();
  /// Registers the given command classes instead; for tests.
  explicit EventManager(std::vector<CommandClass> library);

  /// Empties the commands and the shared listeners, then registers every marked command class.
  void Init();
  /// Appends e to the commands of eventType unless it is already there.
  void RegisterEvent(const std::string& eventType, std::shared_ptr<IEvent> e);

  /// Adds obj's listener methods (T::DescribeListeners) under each of their names; an equal listener
  /// (same object, name and method) is not added twice.
  template <class T>
  void Register(T& obj);
  /// Drops the listeners of obj and of scene components whose object has been destroyed.
  template <class T>
  void Unregister(T& obj) {
    UnregisterIdentity(Identity(obj));
  }

  void Send(const std::string& type);
  void Send(const std::string& type, const std::any& a);

  std::map<std::string, std::vector<std::shared_ptr<IEvent>>> allEvents;
  /// Shared by every bus.
  inline static std::map<std::string, std::vector<EventListener>> listeners;

private:
  template <class T>
  static const void* Identity(T& obj) {
    if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(&obj);
    else return &obj;
  }
  void AddListener(EventListener listener, int paramNum);
  void UnregisterIdentity(const void* obj);
  void Deliver(const std::string& type, const std::any* a);

  std::vector<CommandClass> m_library;
};

template <class T>
void EventManager::Register(T& obj) {
  EventListener base;
  base.obj = Identity(obj);
  // Components are reached through their handle, so a destroyed one fails loudly instead of dangling.
  std::function<T&()> target = [&obj]() -> T& { return obj; };
  if constexpr (std::is_base_of_v<eng::Component, T>) {
    base.component = eng::Ref<eng::Component>(&obj);
    base.isComponent = true;
    target = [ref = base.component]() -> T& {
      if (!ref) throw std::runtime_error("the listening object was destroyed");
      return static_cast<T&>(*ref.Get());
    };
  }
  ListenerMethods<T> table;
  T::DescribeListeners(table);
  for (const auto& method : table.methods()) {
    EventListener listener = base;
    listener.method = method.key;
    if (method.arity == 0) listener.funcDelegate = [target, call = method.call] { call(target(), nullptr); };
    else listener.funcOneParamDelegate = [target, call = method.call](const std::any& a) { call(target(), &a); };
    for (const std::string& type : method.types) {
      listener.type = type;
      AddListener(listener, method.arity);
    }
  }
}

}  // namespace GGame
