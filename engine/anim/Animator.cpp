/*
 * Runs a state machine over normalised time, where a state gains speed / length per second and
 * exit times and events are compared with that same number. SetController resolves names to
 * indices once, so Advance can work on flat arrays each frame. Each pass of Advance either takes a
 * ready transition or moves time to the nearer of the frame's end and the next exit time, raising
 * the events it crosses. Handlers run in the middle of this and may call Play, so every entry into
 * a state must go through Enter, whose counter reveals the change.
 */
#include "engine/anim/Animator.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {
// Transitions and exit times one advance may pass; more means a cycle of instant transitions.
constexpr int kMaxSegments = 16;
// Plays of a looping state whose events one advance raises at most (a huge frame on a tiny clip).
constexpr float kMaxLoopsPerAdvance = 64;
}  // namespace

// Validation comes before any member changes, which is what lets a refused controller leave the
// current one playing. A null controller is accepted: it clears everything and leaves state_ at
// -1, so Advance does nothing.
bool Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  if (controller) {
    if (auto error = controller->Validate()) {
      spdlog::error("animator on '{}': controller '{}' refused: {}", gameObject().name, controller->name, *error);
      return false;
    }
  }
  controller_ = std::move(controller);
  values_.clear();
  links_.clear();
  needs_.clear();
  leaving_.clear();
  leavingStart_.clear();
  state_ = -1;
  if (!controller_) return true;
  // One value per parameter, in the controller's order, so a parameter index also indexes values_.
  // Triggers start unset whatever their default says.
  for (const AnimatorParameter& p : controller_->parameters)
    values_.push_back(p.kind == ParameterKind::Bool && p.defaultValue);
  LinkTransitions();
  Enter(controller_->DefaultStateIndex(), 0);
  return true;
}

// Flattens the transitions: each link owns a run of needs_, and each state owns a run of leaving_.
// The links must all be added before the second loop, since leaving_ points into links_ and a
// growing vector would move them.
void Animator::LinkTransitions() {
  for (const AnimatorTransition& t : controller_->transitions) {
    links_.push_back({t.from.empty() ? -1 : controller_->StateIndex(t.from), controller_->StateIndex(t.to),
                      needs_.size(), t.conditions.size(), &t});
    for (const AnimatorCondition& c : t.conditions) {
      const size_t p = static_cast<size_t>(controller_->ParameterIndex(c.parameter));
      needs_.push_back({p, c.value, controller_->parameters[p].kind == ParameterKind::Trigger});
    }
  }
  for (int state = 0; state < static_cast<int>(controller_->states.size()); ++state) {
    leavingStart_.push_back(leaving_.size());
    // Any-state links go in first and so win over the state's own. One that targets this very
    // state is left out, or it could restart the state again and again while its conditions hold.
    for (const bool anyState : {true, false})
      for (const Link& link : links_)
        if ((link.from < 0) == anyState && (anyState ? link.to != state : link.from == state))
          leaving_.push_back(&link);
  }
  // The closing entry lets Leaving read start and end as neighbours, for the last state too.
  leavingStart_.push_back(leaving_.size());
}

std::span<const Animator::Link* const> Animator::Leaving() const {
  const size_t state = static_cast<size_t>(state_);
  return {leaving_.data() + leavingStart_[state], leaving_.data() + leavingStart_[state + 1]};
}

const AnimatorState* Animator::current() const {
  return state_ < 0 ? nullptr : &controller_->states[static_cast<size_t>(state_)];
}

void Animator::Play(std::string_view state) {
  const int index = controller_ ? controller_->StateIndex(state) : -1;
  // Without a controller both indices are -1; the second test lets that case go on to the warning.
  if (index == state_ && index >= 0) return;
  Play(state, 0);
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const int index = controller_ ? controller_->StateIndex(state) : -1;
  if (index < 0) {
    WarnOnce(fmt::format("no state '{}'", state));
    return;
  }
  Enter(index, normalizedTime);
}

// The counter rises even when the same state is entered again, so a handler that restarts the
// current state is noticed too.
void Animator::Enter(int state, float normalizedTime) {
  state_ = state;
  time_ = normalizedTime;
  startPending_ = true;
  ++entries_;
}

// A parameter of the wrong kind counts as missing, so SetBool on a trigger warns and changes
// nothing.
int Animator::Parameter(std::string_view name, ParameterKind kind) const {
  const int index = controller_ ? controller_->ParameterIndex(name) : -1;
  if (index < 0 || controller_->parameters[static_cast<size_t>(index)].kind != kind) {
    WarnOnce(fmt::format("no {} parameter '{}'", kind == ParameterKind::Bool ? "bool" : "trigger", name));
    return -1;
  }
  return index;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (const int p = Parameter(name, ParameterKind::Bool); p >= 0) values_[static_cast<size_t>(p)] = value;
}

bool Animator::GetBool(std::string_view name) const {
  const int p = Parameter(name, ParameterKind::Bool);
  return p >= 0 && values_[static_cast<size_t>(p)];
}

void Animator::SetTrigger(std::string_view name) {
  if (const int p = Parameter(name, ParameterKind::Trigger); p >= 0) values_[static_cast<size_t>(p)] = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (const int p = Parameter(name, ParameterKind::Trigger); p >= 0) values_[static_cast<size_t>(p)] = false;
}

std::string_view Animator::currentStateName() const {
  const AnimatorState* s = current();
  return s ? std::string_view(s->name) : std::string_view();
}

std::string_view Animator::GetCurrentClipName() const {
  const AnimatorState* s = current();
  if (!s) return {};
  return s->clip.empty() ? std::string_view(s->name) : std::string_view(s->clip);
}

// A looping state at 2.25 gives 0.25, while one that does not loop stays at 1 once its time passes
// the end.
float Animator::posePhase() const {
  const AnimatorState* s = current();
  if (s && s->loop) return time_ - std::floor(time_);
  return std::clamp(time_, 0.0f, 1.0f);
}

// A link without conditions always holds, leaving only its exit time to wait for.
bool Animator::Holds(const Link& link) const {
  for (size_t i = link.firstNeed; i < link.firstNeed + link.needCount; ++i)
    if (values_[needs_[i].parameter] != needs_[i].value) return false;
  return true;
}

// Takes the first ready link and resets only the triggers that link needed. A trigger whose link
// still waits for its exit time stays set until then.
bool Animator::TakeTransition() {
  for (const Link* link : Leaving()) {
    if (!Holds(*link)) continue;
    const std::optional<float>& exitTime = link->transition->exitTime;
    if (exitTime && time_ < *exitTime) continue;
    for (size_t i = link->firstNeed; i < link->firstNeed + link->needCount; ++i)
      if (needs_[i].trigger) values_[needs_[i].parameter] = false;
    Enter(link->to, 0);
    return true;
  }
  return false;
}

// Looks strictly ahead of time_, because exit times already reached are TakeTransition's job.
// Infinity means nothing stops the advance before the frame ends.
float Animator::NextExitTime() const {
  float next = std::numeric_limits<float>::infinity();
  for (const Link* link : Leaving()) {
    const std::optional<float>& exitTime = link->transition->exitTime;
    if (exitTime && *exitTime > time_ && Holds(*link)) next = std::min(next, *exitTime);
  }
  return next;
}

void Animator::Advance(float dt) {
  if (!current()) return;
  float remaining = dt * speed;
  if (const AnimatorState& s = *current(); s.events.empty() && Leaving().empty()) {
    // Nothing can leave this state or be raised in it (most people's looks): only time moves, by the same sum.
    const float rate = s.speed / s.length;
    if (remaining <= 0 || rate <= 0) return;
    startPending_ = false;
    if (isActiveAndEnabled()) time_ = time_ + remaining * rate;
    return;
  }
  for (int segment = 0; segment < kMaxSegments; ++segment) {
    // Transitions come before the check for remaining time, so conditions still act at speed 0.
    // Each one taken uses up a segment, which ends a cycle of instant transitions.
    if (TakeTransition()) continue;
    const AnimatorState& s = *current();
    const float rate = s.speed / s.length;  // normalised time per second
    if (remaining <= 0 || rate <= 0) return;
    // Stop at the next exit time so the following state gets the rest of the frame.
    const float from = time_;
    const float end = from + remaining * rate;
    const float exit = NextExitTime();
    // With length 2 and speed 1 the rate is 0.5. From 0.8, a 0.5 s frame would end at 1.05; an
    // exit at 0.9 stops it there after 0.2 s, leaving 0.3 s for the next state.
    const float to = std::min(end, exit);
    const unsigned entries = entries_;
    RaiseEvents(from, to);
    if (entries_ != entries || !isActiveAndEnabled()) return;  // a handler changed the state or stopped us
    time_ = to;
    if (exit >= end) {
      // Catches an exit time that falls exactly on the frame's end, and conditions that handlers
      // have just set, without waiting a frame.
      TakeTransition();
      return;
    }
    remaining -= (to - from) / rate;
  }
}

void Animator::RaiseEvents(float from, float to) {
  const AnimatorState& s = *current();
  const bool fromIncluded = startPending_;
  // Cleared before any handler runs, because a handler's Play sets it again for the new state's
  // own start events.
  startPending_ = false;
  if (!s.events.empty()) RaiseDue(s, from, to, fromIncluded);
}

void Animator::RaiseDue(const AnimatorState& s, float from, float to, bool fromIncluded) {
  std::vector<std::pair<float, const std::string*>> due;
  // For a loop going from 0.8 to 2.6, plays 0 to 2 are tried, so an event at 0.5 is raised at 1.5
  // and 2.5. A state that does not loop has only play 0 and never repeats its events.
  const float firstPlay = s.loop ? std::max(std::floor(from), std::floor(to) - kMaxLoopsPerAdvance) : 0.0f;
  const float lastPlay = s.loop ? std::floor(to) : 0.0f;
  for (float play = firstPlay; play <= lastPlay; ++play)
    for (const AnimationEvent& e : s.events) {
      const float at = play + e.time;
      if ((at > from || (fromIncluded && at == from)) && at <= to) due.emplace_back(at, &e.handler);
    }
  // Events were collected play by play, so sorting by time is needed; the stable sort keeps ties
  // in the order they were collected.
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const unsigned entries = entries_;
  for (const auto& [at, handler] : due) {
    // Handlers see the time of their own event rather than the frame's end, and a handler that
    // disables the animator freezes it there.
    time_ = at;
    Raise(*handler);
    if (entries_ != entries || !isActiveAndEnabled()) return;
  }
}

void Animator::Raise(const std::string& handler) {
  // Receivers are gathered first because a handler may alter the object's components. Each is
  // checked again just before its call, as an earlier handler may have removed or disabled it.
  std::vector<Ref<Behaviour>> receivers;
  for (const auto& component : gameObject().components())
    if (Behaviour* b = component->AsBehaviour(); b && dynamic_cast<AnimationEventReceiver*>(b))
      receivers.emplace_back(b);
  bool handled = false;
  // The call stands left of the ||, so later receivers still get the event after one has handled
  // it.
  for (const Ref<Behaviour>& ref : receivers)
    if (Behaviour* b = ref.Get(); b && b->isActiveAndEnabled())
      handled = dynamic_cast<AnimationEventReceiver*>(b)->HandleAnimationEvent(handler) || handled;
  if (!handled) WarnOnce(fmt::format("event '{}' of state '{}' has no receiver", handler, currentStateName()));
}

// The whole text is the key, so the same mistake with another name is logged separately.
void Animator::WarnOnce(std::string message) const {
  if (std::find(warned_.begin(), warned_.end(), message) != warned_.end()) return;
  spdlog::warn("animator on '{}': {}", gameObject().name, message);
  warned_.push_back(std::move(message));
}

void Animator::OnEnable() { Engine::Current().Module<AnimationSystem>().Add(*this); }
void Animator::OnDisable() { Engine::Current().Module<AnimationSystem>().Remove(*this); }

}  // namespace eng
