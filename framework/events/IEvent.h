#pragma once
// Commands of the event bus: IEvent and its two bases, AEvent<> (no argument) and AEvent<A> (one argument).
//
// Handling with the arity a command does not take fails (throws); EventManager::Send logs such failures and goes
// on with the next receiver.
#include <any>
#include <stdexcept>
#include <string>

namespace GGame {

/// The event name a command class is registered under (a class may carry several).
struct GEventAttribute {
  std::string Type;
};

class IEvent {
public:
  virtual ~IEvent() = default;
  virtual void Handle() = 0;
  /// a may hold a value of any type.
  virtual void Handle(const std::any& a) = 0;
};

/// A = void: a command without an argument; otherwise a command whose argument is an A.
template <class A = void>
class AEvent : public IEvent {
public:
  void Handle() override { throw std::logic_error("not implemented"); }
  /// Fails (std::bad_any_cast) when a does not hold an A.
  void Handle(const std::any& a) override { Run(std::any_cast<const A&>(a)); }

protected:
  virtual void Run(const A& a) = 0;
};

template <>
class AEvent<void> : public IEvent {
public:
  void Handle() override { Run(); }
  void Handle(const std::any&) override { throw std::logic_error("not implemented"); }

protected:
  virtual void Run() = 0;
};

}  // namespace GGame
