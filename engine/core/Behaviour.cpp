/*
 * Drives the lifecycle callbacks from a few flags: enabled, awoken, started and listed, the last
 * meaning present in the engine's update list. Activation, enabling and destruction keep that list
 * in step, while Start waits in the engine's pending queue until RunStart. Routines and delayed
 * calls are forwarded to the engine with this behaviour as their owner.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

Behaviour::~Behaviour() {
  if (Engine::HasCurrent() && listed_) Engine::Current().behaviours.Remove(this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && listed_; }

void Behaviour::Enlist(bool on) {
  if (on == listed_) return;
  listed_ = on;
  Engine& engine = Engine::Current();
  if (on) {
    engine.behaviours.Add(this);
    // Toggling before Start has run can queue the behaviour twice; RunStart ignores the second
    // turn.
    if (!started_) engine.pendingStart.push_back(this);
  } else {
    engine.behaviours.Remove(this);
  }
}

void Behaviour::HandleActivation(bool active) {
  if (active) {
    // Awake runs once, on the first activation, even when the component is disabled.
    if (!awoken_) {
      awoken_ = true;
      Awake();
      if (!gameObject().activeInHierarchy()) return;  // Awake deactivated its own object
    }
    // Awake may have listed the behaviour already by toggling enabled, so the listed_ test keeps
    // OnEnable from running twice.
    if (enabled_ && !listed_) {
      Enlist(true);
      OnEnable();
    }
    return;
  }
  if (listed_) {
    Enlist(false);
    OnDisable();
  }
  // Deactivation ends routines but leaves delayed calls pending; HandleDestroy cancels those.
  Engine::Current().routines.StopAll(*this);
}

void Behaviour::HandleDestroy() {
  Engine& engine = Engine::Current();
  engine.routines.StopAll(*this);
  engine.invokes.CancelAll(*this);
  if (listed_) engine.behaviours.Remove(this);
  listed_ = false;
  // A behaviour that never became active had no Awake and so gets no OnDestroy.
  if (awoken_) OnDestroy();
}

void Behaviour::setEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Before Awake or while the object is inactive only the flag changes; HandleActivation reads it
  // later.
  if (!awoken_ || !gameObject().activeInHierarchy()) return;
  if (value) {
    Enlist(true);
    OnEnable();
  } else {
    Enlist(false);
    OnDisable();
  }
}

void Behaviour::RunStart() {
  if (started_) return;
  started_ = true;
  Start();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) { return StartRoutine(std::string(), std::move(routine)); }

RoutineHandle Behaviour::StartRoutine(std::string name, Routine routine) {
  if (!gameObject().activeInHierarchy() || IsDestroying()) return {};
  return Engine::Current().routines.Start(*this, std::move(name), std::move(routine));
}

void Behaviour::StopRoutine(std::string_view name) { Engine::Current().routines.StopNamed(*this, name); }
void Behaviour::StopRoutine(RoutineHandle handle) { Engine::Current().routines.Stop(handle); }
void Behaviour::StopAllRoutines() { Engine::Current().routines.StopAll(*this); }
bool Behaviour::IsRoutineRunning(std::string_view name) const {
  return Engine::Current().routines.IsRunning(*this, name);
}

void Behaviour::Invoke(std::string name, float seconds, std::function<void()> fn) {
  Engine::Current().invokes.Add(*this, std::move(name), seconds, std::move(fn));
}
void Behaviour::CancelInvoke(std::string_view name) { Engine::Current().invokes.Cancel(*this, name); }
void Behaviour::CancelInvoke() { Engine::Current().invokes.CancelAll(*this); }
bool Behaviour::IsInvoking(std::string_view name) const { return Engine::Current().invokes.IsInvoking(*this, name); }

}  // namespace eng
