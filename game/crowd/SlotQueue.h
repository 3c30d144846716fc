#pragma once
// SlotQueue: the row of places people queue in at stops, dorm zones and room entries.
//
// A place is empty, reserved (its person walks in) or occupied (its person waits there). New people take the first
// empty place; the queue offers only waiting people, the highest place first, so a person still walking in is never
// handed on. A person walking into its place from nearby (WalkIntoPlace) faces forward once there and waits in
// place (WaitsInPlace). A place whose person was destroyed reads as empty. The owner hands people on at its own
// beat (HandOverBeat).
#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Transform;
namespace render {
class TextMesh;
}
}  // namespace eng

namespace GGame {

/// Person needs `bool WaitsInPlace() const`.
template <class Person>
class SlotQueue {
public:
  using Place = eng::Ref<Person>;

  SlotQueue() = default;
  explicit SlotQueue(int count) { Reset(count); }

  /// count empty places.
  void Reset(int count) { places_.assign(static_cast<size_t>(count), {}); }
  size_t size() const { return places_.size(); }
  Place& operator[](size_t i) { return places_[i]; }
  const Place& operator[](size_t i) const { return places_[i]; }
  Place& at(size_t i) { return places_.at(i); }
  auto begin() const { return places_.begin(); }
  auto end() const { return places_.end(); }

  /// First empty place, or -1.
  int FirstEmpty() const {
    for (size_t i = 0; i < places_.size(); ++i)
      if (!places_[i]) return static_cast<int>(i);
    return -1;
  }
  /// Highest place whose person waits, or -1.
  int LastWaiting() const {
    for (int i = static_cast<int>(places_.size()) - 1; i >= 0; --i)
      if (const Person* p = places_[static_cast<size_t>(i)].Get(); p && p->WaitsInPlace()) return i;
    return -1;
  }
  /// Places reserved or occupied.
  int Taken() const {
    int n = 0;
    for (const Place& p : places_)
      if (p) ++n;
    return n;
  }
  bool Full() const { return Taken() == static_cast<int>(places_.size()); }
  /// Places left empty.
  int Free() const { return static_cast<int>(places_.size()) - Taken(); }
  /// People waiting in their places (not walking in).
  int Waiting() const {
    int n = 0;
    for (const Place& p : places_)
      if (const Person* person = p.Get(); person && person->WaitsInPlace()) ++n;
    return n;
  }
  /// The person walks into `slot`, which stays reserved until it waits there. Throws out_of_range for a bad slot.
  void Reserve(int slot, Person& person) { places_.at(static_cast<size_t>(slot)) = &person; }
  /// Empties `slot` and returns whoever held it (null when nobody did).
  Person* HandOver(int slot) {
    Person* person = places_.at(static_cast<size_t>(slot)).Get();
    places_.at(static_cast<size_t>(slot)) = nullptr;
    return person;
  }

private:
  std::vector<Place> places_;
};

/// Moves a person in its queue's space to `to` over `seconds`; there it faces the queue's -z, stands exactly at `to`
/// and `arrived` runs (which sets it waiting). Nothing happens to a person destroyed on the way.
void WalkIntoPlace(eng::Transform& person, glm::vec3 to, float seconds, std::function<void()> arrived);

/// Runs `step` now and then every `seconds` of game time, until it returns false.
eng::Routine HandOverBeat(float seconds, std::function<bool()> step);

/// Writes "taken/count" on `label` (null is fine), in `free` while a place is left and in `full` once none is.
void ShowFill(eng::render::TextMesh* label, int taken, int count, glm::vec4 free, glm::vec4 full);

}  // namespace GGame
