#pragma once
// Behaviour: a component with the lifecycle callbacks (see GameObject.h for their order) and the helpers game
// code uses from inside them: routines, named delayed calls.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace eng {

class Collider;

class Behaviour : public Component {
public:
  ~Behaviour() override;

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

  void HandleActivation(bool active) final;
  void HandleDestroy() final;
  /// Called by the frame loop; runs Start once.
  void RunStart();

private:
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool listed_ = false;  // in the engine's update list
  void Enlist(bool on);
};

}  // namespace eng
