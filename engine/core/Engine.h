#pragma once
// Engine: the one context that owns the world (scenes, clocks, schedulers, the object registry).
// Exactly one is current per thread; tests make a fresh one per case.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"

namespace eng {

struct RandomState;

/// Behaviours that receive per-frame callbacks, in the order they were listed: all of them, and for each pass
/// the ones that have its callback. The list knows each behaviour's place (by its object slot), so removal is
/// constant time: it leaves a hole, and the holes are closed (in one linear pass) once a list is mostly holes or
/// a walk ends.
class BehaviourList {
public:
  void Add(Behaviour* b);
  void Remove(Behaviour* b);
  /// Calls fn for each behaviour that has the callback of `pass` (kEveryPass: each behaviour), among those
  /// listed when the walk began and still listed. A template, not a std::function: every frame walks these
  /// lists several times.
  template <class Fn>
  void ForEach(BehaviourPass pass, Fn&& fn) {
    std::vector<Behaviour*>& items = lists_[ListOf(pass)];
    ++walking_;
    const size_t count = items.size();
    for (size_t i = 0; i < count; ++i)
      if (Behaviour* b = items[i]) fn(*b);
    if (--walking_ == 0) CloseHoles(false);
  }
  size_t size() const { return lists_[0].size() - holes_[0]; }

private:
  static constexpr BehaviourPass kPasses[] = {kFixedUpdatePass, kUpdatePass, kLateUpdatePass};
  static size_t ListOf(BehaviourPass pass);
  void Drop(size_t list, Behaviour* b);
  /// Closes the holes of every list that has any (onlyMostlyHoles: of those more than half holes).
  void CloseHoles(bool onlyMostlyHoles);
  uint32_t& PlaceOf(const Behaviour* b, size_t list);
  std::array<std::vector<Behaviour*>, 4> lists_;  // every behaviour, then one list per pass
  std::array<size_t, 4> holes_{};
  // Index in each list, by object slot: kept apart from the behaviours so the frame's walks do not carry it.
  std::array<std::vector<uint32_t>, 4> places_;
  int walking_ = 0;
};

/// A subsystem outside the core (physics, animation, input, rendering) that the engine owns. Modules are made
/// on first use with the Engine, may plug into loop.hooks, and outlive every scene object.
class EngineModule {
public:
  virtual ~EngineModule() = default;
};

class Engine {
public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  static Engine& Current();
  static bool HasCurrent();

  // Declared first so it is destroyed last: every Object's destructor frees its slot here.
  ObjectRegistry registry;
  TimeState time;
  std::unique_ptr<RandomState> random;  // the seeded generator behind eng::Random
  MainThreadQueue mainThread;
  RoutineScheduler routines;
  DelayedCalls invokes;
  TweenManager tweens;
  BehaviourList behaviours;  // active and enabled
  std::vector<Ref<Behaviour>> pendingStart;
  FrameLoop loop;

  /// The engine's module of type T (constructed as T(Engine&) on first use).
  template <class T>
  T& Module() {
    // The last answer per type, kept with the serial of the engine it came from: a frame asks many times, and
    // hashing the type's name each time showed in profiles. Serials are never reused, so a later engine at the
    // same address cannot be handed an old module.
    static uint64_t cachedFor = 0;
    static T* cached = nullptr;
    if (cachedFor == serial_) return *cached;
    auto& slot = modules_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<T>(*this);
    cached = static_cast<T*>(slot.get());
    cachedFor = serial_;
    return *cached;
  }
  template <class T>
  bool HasModule() const {
    return modules_.count(std::type_index(typeid(T))) != 0;
  }

private:
  static inline uint64_t lastSerial_ = 0;
  const uint64_t serial_ = ++lastSerial_;
  std::unordered_map<std::type_index, std::unique_ptr<EngineModule>> modules_;

public:
  SceneManager scenes;  // declared last: its objects are torn down before the systems above

  /// Deferred destroy: runs at the end of the frame (phase 11).
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  /// Tears an object down now; used by scene unloads and shutdown, never during a pass.
  void DestroyImmediate(GameObject& object);
  /// Runs the deferred destroys (and the destroys they cause).
  void FlushDestroys();
  void DontDestroyOnLoad(GameObject& object);

  // --- finding (active objects of every loaded scene, the persistent one included)
  GameObject* Find(std::string_view name);
  GameObject* FindWithTag(std::string_view tag);
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  template <class T>
  T* FindObjectOfType() {
    for (Scene* s : scenes.AllScenes())
      for (Transform* root : s->roots())
        if (T* t = root->gameObject().GetComponentInChildren<T>()) return t;
    return nullptr;
  }

  /// Raises OnApplicationPause on every active behaviour.
  void RaiseApplicationPause(bool paused);
  void RaiseApplicationQuit();

private:
  void DestroyTree(GameObject& object);
  std::vector<Ref<GameObject>> pendingObjects_;
  std::vector<Ref<Component>> pendingComponents_;
  Engine* previous_;
};

// Short forms game code uses.
inline void Destroy(GameObject& o) { Engine::Current().Destroy(o); }
inline void Destroy(Component& c) { Engine::Current().Destroy(c); }
inline void DontDestroyOnLoad(GameObject& o) { Engine::Current().DontDestroyOnLoad(o); }
/// Creates an object in the active scene.
GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);

}  // namespace eng
