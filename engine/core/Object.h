#pragma once
// Object identity and generation-checked handles.
//
// Every GameObject and Component registers a slot in the ObjectRegistry. A Ref<T> stores the slot index and the
// generation it saw; once the object is destroyed the slot's generation moves on and the Ref reads as null.
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "engine/core/ObjectPool.h"

namespace eng {

class Object;

/// Slot table behind Ref<T>. One per Engine; freed slots are reused with a new generation.
class ObjectRegistry {
public:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  /// Registers an object; returns its slot index.
  uint32_t Add(Object* object);
  /// Frees a slot; every Ref to it reads as null from now on.
  void Remove(uint32_t index);
  /// The live object at (index, generation), or null. Inline: every Ref read comes through here.
  Object* Get(uint32_t index, uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    return slot.generation == generation ? slot.object : nullptr;
  }
  uint32_t GenerationOf(uint32_t index) const { return slots_[index].generation; }
  size_t LiveCount() const { return slots_.size() - free_.size(); }

private:
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

/// Root of everything a Ref can point at.
class Object {
public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Objects live in the object pool, kind beside kind (see ObjectPool.h); over-aligned ones on the heap.
  static void* operator new(std::size_t bytes) { return ObjectPool::Allocate(bytes); }
  static void operator delete(void* block, std::size_t bytes) { ObjectPool::Free(block, bytes); }
  static void* operator new(std::size_t bytes, std::align_val_t align) { return ::operator new(bytes, align); }
  static void operator delete(void* block, std::size_t, std::align_val_t align) {
    ::operator delete(block, align);  // the unsized form: every compiler declares it
  }

  uint32_t SlotIndex() const { return slot_; }
  uint32_t Generation() const { return generation_; }
  /// True once Destroy was requested; the object still exists until the end of the frame.
  bool IsDestroying() const { return destroying_; }
  /// Engine-internal: set by Destroy on the object and its subtree.
  void FlagDestroying() { destroying_ = true; }

private:
  bool destroying_ = false;
  uint32_t slot_;
  uint32_t generation_;
};

/// Weak, generation-checked reference. Reads as null once its target is destroyed.
template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) {
      index_ = static_cast<const Object*>(target)->SlotIndex();
      generation_ = static_cast<const Object*>(target)->Generation();
    }
  }
  template <class U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  /// The target, or null when it was destroyed (or never set).
  T* Get() const;
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return index_ == other.index_ && generation_ == other.generation_; }
  bool operator==(const T* other) const { return Get() == other; }

private:
  uint32_t index_ = 0;
  uint32_t generation_ = 0;  // 0 never matches a live slot
};

namespace detail {
// The current Engine's registry, kept beside Engine::Current() so that a Ref read is a load, not a call.
extern thread_local ObjectRegistry* currentRegistry;
}  // namespace detail

inline ObjectRegistry& Registry() { return *detail::currentRegistry; }

template <class T>
T* Ref<T>::Get() const {
  if (generation_ == 0) return nullptr;
  Object* object = Registry().Get(index_, generation_);
  return object ? static_cast<T*>(object) : nullptr;
}

}  // namespace eng
