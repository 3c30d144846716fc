/*
 * Keeps commands and listeners under event names and delivers an event to both groups. The two
 * Send overloads meet in Deliver, which tells them apart by whether the argument pointer is null.
 * Because the listener map is static, constructing a bus or calling Init also empties what was
 * registered through other buses, so objects register after the last bus is built.
 */
#include "framework/events/EventManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace GGame {

EventManager::EventManager() : EventManager(FrameworkCommandClasses()) {}

EventManager::EventManager(std::vector<CommandClass> library) : m_library(std::move(library)) { Init(); }

void EventManager::Init() {
  allEvents.clear();
  listeners.clear();
  for (const CommandClass& c : m_library) {
    for (const GEventAttribute& marker : c.markers) {
      // create runs once per marker, so a class made by CommandClass::Of with two names gets two
      // separate objects.
      if (c.create) RegisterEvent(marker.Type, c.create());
      else spdlog::error("{}{}", c.name, kNotAnEventSuffix);
    }
  }
}

void EventManager::RegisterEvent(const std::string& eventType, std::shared_ptr<IEvent> e) {
  auto& list = allEvents[eventType];
  // Compares pointers, so two instances of one command class both stay and both run.
  if (std::find(list.begin(), list.end(), e) == list.end()) list.push_back(std::move(e));
}

void EventManager::AddListener(EventListener listener, int paramNum) {
  auto& list = listeners[listener.type];
  const bool known =
      std::any_of(list.begin(), list.end(), [&](const EventListener& l) { return l.IsEqual(listener, paramNum); });
  if (!known) list.push_back(std::move(listener));
}

void EventManager::UnregisterIdentity(const void* obj) {
  for (auto& [type, list] : listeners)
    std::erase_if(list, [obj](const EventListener& l) { return l.obj == obj || l.IsDestroyedComponent(); });
}

void EventManager::Send(const std::string& type) { Deliver(type, nullptr); }

void EventManager::Send(const std::string& type, const std::any& a) { Deliver(type, &a); }

void EventManager::Deliver(const std::string& type, const std::any* a) {
  // Copies: a receiver may register or unregister while the event is delivered.
  auto run = [&type](const auto& receive) {
    try {
      receive();
    } catch (const std::exception& e) {
      spdlog::error("event \"{}\": {}", type, e.what());
    }
  };
  if (const auto found = allEvents.find(type); found != allEvents.end()) {
    const auto commands = found->second;
    for (const auto& command : commands)
      if (command) run([&] { a ? command->Handle(*a) : command->Handle(); });
  }
  if (const auto found = listeners.find(type); found != listeners.end()) {
    // Copied only after the commands ran: a listener added by a command gets this event, one added
    // by a listener waits for the next Send.
    const auto receivers = found->second;
    for (const EventListener& l : receivers)
      run([&] {
        // Throwing here sends an arity mismatch through run, which logs it and continues.
        if (a ? !l.funcOneParamDelegate : !l.funcDelegate)
          throw std::logic_error(a ? "the listener takes no argument" : "the listener needs an argument");
        a ? l.funcOneParamDelegate(*a) : l.funcDelegate();
      });
  }
}

}  // namespace GGame
