#pragma once
// ComponentUtil: lists and copies a component's fields.
//
// C++ cannot enumerate a class's members, so a component type that may be copied names its fields once, beside
// its own declaration, by specialising ComponentFields:
//
//     template <> struct GGame::ComponentFields<AutoDestroy> {
//         static constexpr auto list = std::tuple{Field{"delay", &AutoDestroy::delay}};
//     };
//
// A derived type lists its base's fields first: std::tuple_cat(ComponentFields<Base>::list, std::tuple{...}).
// Only plain editor fields belong there; lifecycle state, routines, delayed calls and the owning object are the
// engine's and are never copied, so a copy wakes on its new object like any component added there. A type with
// no specialisation does not compile with these calls, which is the point: nothing is copied by guess.

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"

namespace GGame {

/// One named field of Owner (or of a base of it).
template <class Owner, class Value>
struct Field {
  std::string_view name;
  Value Owner::*member;
};
// Spelled out because not every compiler deduces aggregate templates yet.
template <class Owner, class Value>
Field(std::string_view, Value Owner::*) -> Field<Owner, Value>;

/// Specialise with `static constexpr auto list` (a tuple of Field) for every component type that may be copied.
template <class T>
struct ComponentFields;

class ComponentUtil {
public:
  /// The names of every registered field of T, its bases' first.
  template <class T>
  static std::vector<std::string_view> GetAllFields() {
    return std::apply([](const auto&... field) { return std::vector<std::string_view>{field.name...}; },
                      ComponentFields<T>::list);
  }

  /// The T on destination (added when it has none) with every registered field copied from original.
  template <class T>
  static T* CopyComponent(const T& original, eng::GameObject& destination) {
    T* copy = destination.GetComponent<T>();
    if (!copy) copy = destination.AddComponent<T>();
    std::apply([&](const auto&... field) { ((copy->*field.member = original.*field.member), ...); },
               ComponentFields<T>::list);
    return copy;
  }
};

}  // namespace GGame
