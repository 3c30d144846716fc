#pragma once
// Behaviour: a component with the lifecycle callbacks (see GameObject.h for their order) and the helpers game
// code uses from inside them: routines, named delayed calls.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {

class Collider;
class Behaviour;

/// The per-frame callbacks of the frame loop's passes, as bits; and OnTriggerStay, which physics calls every step
/// for every overlap and so skips where it does nothing.
enum BehaviourPass : uint8_t {
  kFixedUpdatePass = 1,
  kUpdatePass = 2,
  kLateUpdatePass = 4,
  kTriggerStayPass = 8,
  kEveryPass = kFixedUpdatePass | kUpdatePass | kLateUpdatePass | kTriggerStayPass,
};

/// The passes whose callback T declares itself (or a class between Behaviour and T does). Most behaviours have
/// one of the three or none, so the frame loop walks only those that have its pass's callback.
template <class T>
constexpr uint8_t PassesOf() {
  using Callback = void (Behaviour::*)();
  uint8_t passes = 0;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Callback>) passes |= kFixedUpdatePass;
  if constexpr (!std::is_same_v<decltype(&T::Update), Callback>) passes |= kUpdatePass;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Callback>) passes |= kLateUpdatePass;
  using TriggerCallback = void (Behaviour::*)(Collider&);
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), TriggerCallback>) passes |= kTriggerStayPass;
  return passes;
}

class Behaviour : public Component {
public:
  ~Behaviour() override;
  Behaviour* AsBehaviour() final { return this; }

  bool enabled() const { return enabled_; }
  /// Disabling stops Update callbacks but keeps routines running.
  void setEnabled(bool value);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  /// Raised with true when the application goes to the background (window hidden), false when it returns.
  virtual void OnApplicationPause(bool /*paused*/) {}
  /// Raised once before the process quits.
  virtual void OnApplicationQuit() {}

  // --- routines (stop on deactivation or destruction of the object)
  /// Starts a routine, running it up to its first wait. Refused (null handle) while the object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(std::string name, Routine routine);
  void StopRoutine(std::string_view name);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

  // --- named delayed calls
  /// Calls fn after `seconds` of scaled time, unless cancelled or the behaviour is destroyed.
  void Invoke(std::string name, float seconds, std::function<void()> fn);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  /// The per-frame callbacks this behaviour has (BehaviourPass bits); every pass unless it was added as its type.
  uint8_t passes() const { return passes_; }

  void HandleActivation(bool active) final;
  void HandleDestroy() final;
  /// Called by the frame loop; runs Start once.
  void RunStart();

private:
  friend class GameObject;  // AddComponent records the type's passes before the behaviour is listed
  uint8_t passes_ = kEveryPass;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool listed_ = false;  // in the engine's update list
  void Enlist(bool on);
};

}  // namespace eng
