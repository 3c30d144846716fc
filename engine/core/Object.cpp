#include "engine/core/Object.h"

#include "engine/core/Engine.h"

namespace eng {

namespace {
// New slots take their first generation from one process-wide count, so a Ref kept from an earlier Engine (a
// static Instance surviving a test case) does not match whatever the next Engine puts in the same slot.
uint32_t FreshGeneration() {
  static uint32_t next = 0;
  if (++next == 0) next = 1;
  return next;
}
}  // namespace

uint32_t ObjectRegistry::Add(Object* object) {
  if (!free_.empty()) {
    uint32_t index = free_.back();
    free_.pop_back();
    slots_[index].object = object;
    return index;
  }
  slots_.push_back(Slot{object, FreshGeneration()});
  return static_cast<uint32_t>(slots_.size() - 1);
}

void ObjectRegistry::Remove(uint32_t index) {
  Slot& slot = slots_[index];
  slot.object = nullptr;
  ++slot.generation;
  if (slot.generation == 0) slot.generation = 1;
  free_.push_back(index);
}

thread_local ObjectRegistry* detail::currentRegistry = nullptr;

Object::Object() {
  ObjectRegistry& registry = Registry();
  slot_ = registry.Add(this);
  generation_ = registry.GenerationOf(slot_);
}

Object::~Object() { Registry().Remove(slot_); }

}  // namespace eng
