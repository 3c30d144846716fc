/*
 * Moves values over time by advancing a clock in each record, easing the progress and handing it
 * to a callback. A handle holds just an id and looks its record up on every call, so calls on a
 * finished tween do nothing. Update walks the records, and a sequence drives its children from its
 * own clock. Dead records are flagged first and freed at the end of the pass, because callbacks
 * may create or kill tweens while the walk is under way.
 */
#include "engine/core/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace eng {

TweenManager& Tweener() { return Engine::Current().tweens; }

// --- handle

namespace {
TweenManager::Rec* Lookup(uint32_t id) { return id ? Tweener().Find(id) : nullptr; }
}  // namespace

Tween& Tween::SetEase(Ease ease) {
  if (auto r = Lookup(id_)) r->ease = ease;
  return *this;
}
Tween& Tween::SetDelay(float s) {
  if (auto r = Lookup(id_)) r->delay = std::max(0.0f, s);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto r = Lookup(id_)) {
    // Zero counts as one run; a negative count is kept and means no end.
    r->loops = loops == 0 ? 1 : loops;
    r->loopType = type;
  }
  return *this;
}
Tween& Tween::SetUpdate(bool unscaled) {
  if (auto r = Lookup(id_)) r->unscaled = unscaled;
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (auto r = Lookup(id_)) r->onUpdate = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto r = Lookup(id_)) r->onComplete = std::move(fn);
  return *this;
}
void Tween::Kill(bool complete) {
  if (auto r = Lookup(id_)) Tweener().Kill(*r, complete);
}
void Tween::Pause() {
  if (auto r = Lookup(id_)) r->paused = true;
}
void Tween::Play() {
  if (auto r = Lookup(id_)) r->paused = false;
}
void Tween::TogglePause() {
  if (auto r = Lookup(id_)) r->paused = !r->paused;
}
bool Tween::IsActive() const { return Lookup(id_) != nullptr; }
bool Tween::IsPlaying() const {
  auto r = Lookup(id_);
  return r && !r->paused;
}
float Tween::Elapsed() const {
  auto r = Lookup(id_);
  return r ? r->elapsed : 0.0f;
}
float Tween::Duration() const {
  auto r = Lookup(id_);
  return r ? r->duration : 0.0f;
}

static float TotalLength(const TweenManager::Rec& r) { return r.delay + r.duration; }

// Ownership passes to the sequence: the owned flag makes Update skip the child, which would
// otherwise advance twice. A sequence cannot be inserted into itself.
Tween& Tween::Insert(float at, Tween t) {
  auto seq = Lookup(id_);
  auto child = Lookup(t.id());
  if (!seq || !child || !seq->isSequence || child == seq) return *this;
  child->owned = true;
  seq->children.push_back({child->id, at});
  // The child's length is read now, so set its delay before adding it. A child at 2 with delay 0.5
  // and duration 1 stretches the sequence to at least 3.5.
  seq->duration = std::max(seq->duration, at + TotalLength(*child));
  return *this;
}

// Places t where the last appended part ends. Appending 1 s and then 2 s to an empty sequence
// starts them at 0 and 1 and leaves appendAt at 3.
Tween& Tween::Append(Tween t) {
  auto seq = Lookup(id_);
  auto child = Lookup(t.id());
  if (!seq || !child) return *this;
  float at = seq->appendAt;
  Insert(at, t);
  seq->lastAppendAt = at;
  seq->appendAt = at + TotalLength(*child);
  return *this;
}

// Starts t together with the last appended tween. The append point moves only if t ends later:
// joining 4 s to a tween placed at 1 moves it from 3 to 5.
Tween& Tween::Join(Tween t) {
  auto seq = Lookup(id_);
  auto child = Lookup(t.id());
  if (!seq || !child) return *this;
  Insert(seq->lastAppendAt, t);
  seq->appendAt = std::max(seq->appendAt, seq->lastAppendAt + TotalLength(*child));
  return *this;
}

// Leaves lastAppendAt alone, so a Join after the gap still lines up with the tween before it. The
// duration grows too, so a trailing gap counts.
Tween& Tween::AppendInterval(float seconds) {
  if (auto seq = Lookup(id_)) {
    seq->appendAt += seconds;
    seq->duration = std::max(seq->duration, seq->appendAt);
  }
  return *this;
}

// Uses Insert and not Append, so a following Join still lines up with the last real tween and not
// with the callback.
Tween& Tween::AppendCallback(std::function<void()> fn) {
  Tween call = Tweens::DelayedCall(0, std::move(fn));
  if (auto seq = Lookup(id_)) Insert(seq->appendAt, call);
  return *this;
}

// --- manager

Tween TweenManager::Create(Object* target, float duration, std::function<void()> onStart,
                           std::function<void(float)> apply) {
  auto rec = std::make_unique<Rec>();
  rec->id = nextId_++;
  // Id 0 means no tween, so the counter skips it when it wraps.
  if (nextId_ == 0) nextId_ = 1;
  rec->target = target;
  // Tells a tween made without a target from one whose target has since died; the reference is
  // null in both cases.
  rec->hasTarget = target != nullptr;
  rec->duration = std::max(0.0f, duration);
  rec->onStart = std::move(onStart);
  rec->apply = std::move(apply);
  // Zero except while Update runs a completion callback. If that tween overshot by 0.01 s, its
  // successor starts 0.01 s in.
  rec->elapsed = carry_;
  byId_[rec->id] = rec.get();
  recs_.push_back(std::move(rec));
  return Tween(recs_.back()->id);
}

Tween TweenManager::CreateSequence() {
  Tween t = Create(nullptr, 0, nullptr, nullptr);
  Rec* r = Find(t.id());
  r->isSequence = true;
  r->ease = Ease::Linear;
  return t;
}

// Killed records stay in the map until the pass ends, so they are filtered out here.
TweenManager::Rec* TweenManager::Find(uint32_t id) {
  auto it = byId_.find(id);
  return it == byId_.end() || it->second->killed ? nullptr : it->second;
}

void TweenManager::SetProgress(Rec& r, float local) {
  // The start value is read on the first step, after any delay. A plain tween keeps it across
  // loops, so each run begins from the same value.
  if (!r.started) {
    r.started = true;
    if (r.onStart) r.onStart();
  }
  // A zero duration goes straight to the end and avoids dividing by zero.
  float p = r.duration > 0 ? std::clamp(local / r.duration, 0.0f, 1.0f) : 1.0f;
  // Odd runs of a Yoyo tween go backwards: a quarter of the way in, p turns from 0.25 to 0.75
  // before easing.
  const bool backwards = r.loopType == LoopType::Yoyo && (r.loopsDone % 2) == 1;
  if (backwards) p = 1 - p;
  if (r.apply) r.apply(Evaluate(r.ease, p));
}

void TweenManager::AdvanceSequence(Rec& r, float previous) {
  const float now = r.elapsed - r.delay;
  (void)previous;
  // Children are visited in insertion order, so callbacks that fall due in the same pass fire in
  // that order, whatever their start times.
  for (size_t i = 0; i < r.children.size(); ++i) {
    auto& c = r.children[i];
    // A finished child's record is freed at the end of a pass while its entry here remains, so the
    // id may no longer be found.
    Rec* child = byId_.count(c.id) ? byId_[c.id] : nullptr;
    if (c.done || !child || child->killed) continue;
    if (now < c.at) continue;
    if (child->hasTarget && !child->target) {
      child->killed = true;
      continue;
    }
    // With the sequence at 2.5, a child placed at 1 with delay 0.5 is 1.0 into its own run.
    float local = now - c.at - child->delay;
    if (local < 0) continue;
    SetProgress(*child, std::min(local, child->duration));
    if (child->onUpdate) child->onUpdate();
    if (local >= child->duration) {
      c.done = true;
      Complete(*child);
    }
  }
}

float TweenManager::Advance(Rec& r, float dt) {
  const float previous = r.elapsed;
  r.elapsed += dt;
  // Returning before SetProgress keeps the start value unread during the delay.
  if (r.elapsed < r.delay) return -1;
  float local = r.elapsed - r.delay;
  if (r.isSequence) {
    AdvanceSequence(r, previous);
  } else {
    SetProgress(r, std::min(local, r.duration));
    if (r.onUpdate) r.onUpdate();
  }
  // The callbacks above may have killed r, and then it must not complete.
  if (r.killed || local < r.duration) return -1;
  const float over = local - r.duration;
  if (r.loops < 0 || r.loopsDone + 1 < r.loops) {
    ++r.loopsDone;
    // Carries the overshoot into the next run without repeating the delay. With loops at 3, two
    // runs rewind here and the third falls through to completion.
    r.elapsed = r.delay + over;
    for (auto& c : r.children) {
      c.done = false;
      if (Rec* child = Find(c.id)) child->started = false;
    }
    return -1;
  }
  return over;
}

void TweenManager::Complete(Rec& r) {
  // The flag is set and the callback moved out before the call, so a callback that kills its own
  // tween finds nothing and cannot run twice.
  r.killed = true;
  if (r.onComplete) {
    auto fn = std::move(r.onComplete);
    fn();
  }
}

void TweenManager::Kill(Rec& r, bool complete) {
  if (r.killed) return;
  if (complete) {
    if (r.isSequence) {
      // Jumping the clock to the end lets the outstanding children take their final values and
      // fire their callbacks.
      r.elapsed = r.delay + r.duration;
      AdvanceSequence(r, 0);
    } else {
      SetProgress(r, r.duration);
    }
    Complete(r);
  }
  r.killed = true;
  for (auto& c : r.children)
    if (Rec* child = Find(c.id)) child->killed = true;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  ++walking_;
  // Tweens created by callbacks land beyond this count and wait for the next pass. Records are
  // held by pointer, so r stays valid when the vector grows.
  const size_t count = recs_.size();
  for (size_t i = 0; i < count; ++i) {
    Rec& r = *recs_[i];
    if (r.killed || r.owned || r.paused) continue;
    // Checked before advancing, because the callbacks in the factories below dereference the
    // target.
    if (r.hasTarget && !r.target) {
      r.killed = true;
      continue;
    }
    const float over = Advance(r, r.unscaled ? unscaledDeltaTime : deltaTime);
    if (over >= 0 && !r.killed) {
      carry_ = over;
      Complete(r);
      carry_ = 0;
    }
  }
  --walking_;
  // Drop dead records; owned children die with their sequence.
  for (auto& r : recs_)
    if (r->killed)
      for (auto& c : r->children)
        if (auto it = byId_.find(c.id); it != byId_.end()) it->second->killed = true;
  // Erasing waits until the walk is over, since it shifts the indices in use there.
  std::erase_if(recs_, [this](const std::unique_ptr<Rec>& r) {
    if (!r->killed) return false;
    byId_.erase(r->id);
    return true;
  });
}

// Runs no completion callbacks. The id counter is not reset, so old handles do not match tweens
// created afterwards.
void TweenManager::Clear() {
  recs_.clear();
  byId_.clear();
}

size_t TweenManager::ActiveCount() const {
  return static_cast<size_t>(std::count_if(recs_.begin(), recs_.end(), [](auto& r) { return !r->killed; }));
}

void TweenManager::KillTarget(const Object& target, bool complete) {
  // Walks by index because completion callbacks may add records. One added for the same target is
  // reached and killed as well.
  for (size_t i = 0; i < recs_.size(); ++i) {
    Rec& r = *recs_[i];
    if (r.hasTarget && r.target.Get() == &target) Kill(r, complete);
  }
}

// --- factories

Tween Tweens::Move(Transform& t, glm::vec3 to, float duration) {
  Ref<Transform> ref(&t);
  return Tweens::To<glm::vec3>(
      &t, [ref] { return ref->position(); }, [ref](glm::vec3 v) { ref->setPosition(v); }, to, duration);
}

Tween Tweens::LocalMove(Transform& t, glm::vec3 to, float duration) {
  Ref<Transform> ref(&t);
  return Tweens::To<glm::vec3>(
      &t, [ref] { return ref->localPosition(); }, [ref](glm::vec3 v) { ref->setLocalPosition(v); }, to, duration);
}

// Both callbacks share the start rotation, filled in when the tween starts. Slerp takes the
// shorter way round, so yaw 0 to 270 turns 90 degrees backwards.
static Tween RotateTowards(Transform& t, glm::quat to, float duration, bool local) {
  Ref<Transform> ref(&t);
  auto from = std::make_shared<glm::quat>();
  return Tweener().Create(
      &t, duration, [ref, from, local] { *from = local ? ref->localRotation() : ref->rotation(); },
      [ref, from, to, local](float k) {
        glm::quat q = glm::slerp(*from, to, k);
        local ? ref->setLocalRotation(q) : ref->setRotation(q);
      });
}

Tween Tweens::Rotate(Transform& t, glm::vec3 eulerTo, float duration) {
  return RotateTowards(t, EulerToQuat(eulerTo), duration, false);
}
Tween Tweens::LocalRotate(Transform& t, glm::vec3 eulerTo, float duration) {
  return RotateTowards(t, EulerToQuat(eulerTo), duration, true);
}
Tween Tweens::RotateQuaternion(Transform& t, glm::quat to, float duration) {
  return RotateTowards(t, to, duration, false);
}

Tween Tweens::Scale(Transform& t, glm::vec3 to, float duration) {
  Ref<Transform> ref(&t);
  return Tweens::To<glm::vec3>(
      &t, [ref] { return ref->localScale(); }, [ref](glm::vec3 v) { ref->setLocalScale(v); }, to, duration);
}

Tween Tweens::Float(Object* target, float from, float to, float duration, std::function<void(float)> setter) {
  return Tweener().Create(target, duration, nullptr,
                          [from, to, setter = std::move(setter)](float k) { setter(from + (to - from) * k); });
}

// The wait is the duration and not a delay, so the end of the tween is the moment fn is due.
Tween Tweens::DelayedCall(float seconds, std::function<void()> fn, bool unscaled) {
  Tween t = Tweener().Create(nullptr, seconds, nullptr, nullptr);
  t.SetEase(Ease::Linear).SetUpdate(unscaled).OnComplete(std::move(fn));
  return t;
}

Tween Tweens::Sequence() { return Tweener().CreateSequence(); }

void Tweens::Kill(const Object& target, bool complete) { Tweener().KillTarget(target, complete); }

}  // namespace eng
