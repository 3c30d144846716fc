/*
 * Advances timed interpolations held as records, which callers reach through handles that carry
 * only an id. A factory puts a record in incoming_, the chained setters look it up by id and
 * adjust it, and the next Update moves it to recs_ and steps it through Advance and SetProgress to
 * Apply. A sequence is a record too, and it steps its children from its own clock, so the main
 * walk skips owned records. Death is only a flag until DropDead runs after the walk, so killing a
 * tween from a callback moves no record.
 */
#include "engine/core/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace eng {

// Handles hold no manager, so a lookup goes to whichever engine is current at the time of the
// call.
TweenManager& Tweener() { return Engine::Current().tweens; }

// --- handle

namespace {
// Id 0 is the default handle and matches nothing. Use the pointer at once and don't store it,
// since Update can move records.
TweenManager::Rec* Lookup(uint64_t id) { return id ? Tweener().Find(id) : nullptr; }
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
    // Zero would mean no pass at all, so it becomes one. Negative counts are kept, as Advance
    // reads them as endless.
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
  if (auto r = Lookup(id_)) {
    // Read before fn is moved from. An empty fn clears the flag, so the walk never calls an empty
    // std::function, which would throw.
    r->hasOnUpdate = static_cast<bool>(fn);
    Tweener().ExtraOf(*r).onUpdate = std::move(fn);
  }
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto r = Lookup(id_)) Tweener().ExtraOf(*r).onComplete = std::move(fn);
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
// Also true while the tween waits out its delay, since only the paused flag is checked.
bool Tween::IsPlaying() const {
  auto r = Lookup(id_);
  return r && !r->paused;
}
// Advance rewinds elapsed at each loop, so this covers the current pass and not the total over all
// passes.
float Tween::Elapsed() const {
  auto r = Lookup(id_);
  return r ? r->elapsed : 0.0f;
}
float Tween::Duration() const {
  auto r = Lookup(id_);
  return r ? r->duration : 0.0f;
}

static float TotalLength(const TweenManager::Rec& r) { return r.delay + r.duration; }

// Hands the child over to the sequence: owned makes Update skip it. The child's length is read
// here, so set its delay before inserting it; a later change doesn't lengthen the sequence. A
// child at 1 with delay 0.5 and duration 2 stretches the sequence to at least 3.5.
Tween& Tween::Insert(float at, Tween t) {
  auto seq = Lookup(id_);
  auto child = Lookup(t.id());
  if (!seq || !child || !seq->isSequence || child == seq) return *this;
  child->owned = true;
  Tweener().ExtraOf(*seq).children.push_back({child->id, at});
  seq->duration = std::max(seq->duration, at + TotalLength(*child));
  return *this;
}

// Places the child at the append cursor, then moves the cursor past it. With the cursor at 1 and a
// child of delay 0.5 and duration 2, the child goes in at 1, lastAppendAt becomes 1 and appendAt
// 3.5.
Tween& Tween::Append(Tween t) {
  auto seq = Lookup(id_);
  auto child = Lookup(t.id());
  if (!seq || !child) return *this;
  TweenManager::Extra& made = Tweener().ExtraOf(*seq);
  const float at = made.appendAt;
  Insert(at, t);
  made.lastAppendAt = at;
  made.appendAt = at + TotalLength(*child);
  return *this;
}

// Starts the child together with the last appended one. The cursor only moves forward: with
// lastAppendAt 1 and appendAt 3.5, a joined child of length 1 leaves it at 3.5, and one of length
// 4 moves it to 5.
Tween& Tween::Join(Tween t) {
  auto seq = Lookup(id_);
  auto child = Lookup(t.id());
  if (!seq || !child) return *this;
  TweenManager::Extra& made = Tweener().ExtraOf(*seq);
  Insert(made.lastAppendAt, t);
  made.appendAt = std::max(made.appendAt, made.lastAppendAt + TotalLength(*child));
  return *this;
}

Tween& Tween::AppendInterval(float seconds) {
  if (auto seq = Lookup(id_)) {
    TweenManager::Extra& made = Tweener().ExtraOf(*seq);
    made.appendAt += seconds;
    // A gap at the end has no child to stretch the sequence, so the duration is raised here.
    // lastAppendAt stays, so a later Join still lines up with the last appended tween.
    seq->duration = std::max(seq->duration, made.appendAt);
  }
  return *this;
}

// The callback is a child of zero length that completes on the step that reaches it. It moves
// neither cursor, so the next Append starts at the same time.
Tween& Tween::AppendCallback(std::function<void()> fn) {
  Tween call = Tweens::DelayedCall(0, std::move(fn));
  if (auto seq = Lookup(id_)) Insert(Tweener().ExtraOf(*seq).appendAt, call);
  return *this;
}

// --- manager

TweenManager::Rec& TweenManager::NewRecord(Object* target, Kind kind, float duration) {
  // Slots are reused from one update to the next, and the vector grows only when all of them are
  // taken.
  if (incomingCount_ == incoming_.size()) incoming_.push_back(std::make_unique<Rec>());
  Rec& rec = *incoming_[incomingCount_++];
  rec.id = nextId_++;
  rec.kind = kind;
  rec.target = target;
  rec.hasTarget = target != nullptr;
  rec.duration = std::max(0.0f, duration);
  // carry_ is nonzero only while Update runs a completion callback. If a tween of 0.5 seconds ends
  // at 0.52, one created in its callback begins with 0.02 already elapsed.
  rec.elapsed = carry_;
  return rec;
}

Tween TweenManager::Create(Object* target, float duration, std::function<void()> onStart,
                           std::function<void(float)> apply) {
  // With neither callback there is nothing to drive, so the record only measures time and takes no
  // Extra here.
  Rec& rec = NewRecord(target, apply || onStart ? Kind::Custom : Kind::None, duration);
  if (onStart || apply) {
    Extra& extra = ExtraOf(rec);
    extra.onStart = std::move(onStart);
    extra.apply = std::move(apply);
  }
  return Tween(rec.id);
}

Tween TweenManager::CreateTransform(Transform& target, Kind kind, float duration, glm::vec3 to, glm::quat toRotation) {
  Rec& rec = NewRecord(&target, kind, duration);
  rec.toVector = to;
  rec.toRotation = toRotation;
  return Tween(rec.id);
}

// The duration starts at zero and grows as children and intervals are added. A sequence left empty
// completes the first time it is advanced.
Tween TweenManager::CreateSequence() {
  Rec& rec = NewRecord(nullptr, Kind::None, 0);
  rec.isSequence = true;
  rec.ease = Ease::Linear;
  return Tween(rec.id);
}

// The stored index is one higher than the real one, leaving 0 for none: the first Extra sits at
// index 0 and is recorded as 1. freeExtras_ holds real indices, hence the + 1 on reuse.
TweenManager::Extra& TweenManager::ExtraOf(Rec& r) {
  if (r.extra == 0) {
    if (freeExtras_.empty()) {
      extras_.emplace_back();
      r.extra = static_cast<uint32_t>(extras_.size());
    } else {
      r.extra = freeExtras_.back() + 1;
      freeExtras_.pop_back();
    }
  }
  return extras_[r.extra - 1];
}

// Ids only rise and recs_ is filled from incoming_ in order, so both are sorted. The second search
// stops at incomingCount_ because the slots past it are blank, with id 0, and would break the
// order.
TweenManager::Rec* TweenManager::FindAny(uint64_t id) {
  auto byId = [](const Rec& r, uint64_t wanted) { return r.id < wanted; };
  auto it = std::lower_bound(recs_.begin(), recs_.end(), id, byId);
  if (it != recs_.end() && it->id == id) return &*it;
  auto end = incoming_.begin() + static_cast<std::ptrdiff_t>(incomingCount_);
  auto waiting = std::lower_bound(incoming_.begin(), end, id,
                                  [](const std::unique_ptr<Rec>& r, uint64_t wanted) { return r->id < wanted; });
  return waiting != end && (*waiting)->id == id ? waiting->get() : nullptr;
}

TweenManager::Rec* TweenManager::Find(uint64_t id) {
  Rec* r = FindAny(id);
  return r && !r->killed ? r : nullptr;
}

// Growing recs_ can move its records, so this runs before the walk starts. A moved-from record
// keeps its plain fields, so each slot is reset before NewRecord hands it out again.
void TweenManager::TakeIncoming() {
  for (size_t i = 0; i < incomingCount_; ++i) {
    recs_.push_back(std::move(*incoming_[i]));
    *incoming_[i] = Rec{};
  }
  incomingCount_ = 0;
}

// Runs at the first step past the delay, so a tween starts from wherever the transform is by then,
// not from where it was at creation.
void TweenManager::TakeStartValue(Rec& r) {
  if (r.kind == Kind::Custom) {
    if (Extra* x = ExtraIfAny(r); x && x->onStart) x->onStart();
    return;
  }
  const Transform* t = r.kind == Kind::None ? nullptr : static_cast<Transform*>(r.target.Get());
  if (!t) return;
  switch (r.kind) {
    case Kind::Move: r.fromVector = t->position(); break;
    case Kind::LocalMove: r.fromVector = t->localPosition(); break;
    case Kind::Scale: r.fromVector = t->localScale(); break;
    case Kind::Rotate: r.fromRotation = t->rotation(); break;
    case Kind::LocalRotate: r.fromRotation = t->localRotation(); break;
    case Kind::Custom:
    case Kind::None: break;
  }
}

void TweenManager::Apply(Rec& r, float k) {
  if (r.kind == Kind::Custom) {
    if (Extra* x = ExtraIfAny(r); x && x->apply) x->apply(k);
    return;
  }
  // Only transform kinds get here (SetProgress skips None), so the target is a Transform.
  auto* t = static_cast<Transform*>(r.target.Get());
  if (!t) return;
  switch (r.kind) {
    case Kind::Move: t->setPosition(r.fromVector + (r.toVector - r.fromVector) * k); break;
    case Kind::LocalMove: t->setLocalPosition(r.fromVector + (r.toVector - r.fromVector) * k); break;
    case Kind::Scale: t->setLocalScale(r.fromVector + (r.toVector - r.fromVector) * k); break;
    case Kind::Rotate: t->setRotation(glm::slerp(r.fromRotation, r.toRotation, k)); break;
    case Kind::LocalRotate: t->setLocalRotation(glm::slerp(r.fromRotation, r.toRotation, k)); break;
    case Kind::Custom:
    case Kind::None: break;
  }
}

void TweenManager::SetProgress(Rec& r, float local) {
  if (!r.started) {
    r.started = true;
    TakeStartValue(r);
  }
  // A zero duration counts as finished, which also avoids dividing by zero.
  float p = r.duration > 0 ? std::clamp(local / r.duration, 0.0f, 1.0f) : 1.0f;
  // Odd passes of a yoyo run in reverse. The flip comes before easing, so the way back retraces
  // the same curve: at 0.5 of 2 seconds, p is 0.25 going out and 0.75 coming back.
  const bool backwards = r.loopType == LoopType::Yoyo && (r.loopsDone % 2) == 1;
  if (backwards) p = 1 - p;
  if (r.kind != Kind::None) Apply(r, Evaluate(r.ease, p));
}

// Gives each child its local time from the sequence's clock. For a child at 1 with delay 0.5 and
// duration 2, sequence time 2 is local time 0.5, and the child completes at 3.5.
void TweenManager::AdvanceSequence(Rec& r) {
  const float now = r.elapsed - r.delay;
  Extra* extra = ExtraIfAny(r);
  if (!extra) return;
  for (size_t i = 0; i < extra->children.size(); ++i) {
    auto& c = extra->children[i];
    Rec* child = FindAny(c.id);
    if (c.done || !child || child->killed) continue;
    if (now < c.at) continue;
    // The main walk skips owned records, so a destroyed target has to be noticed here. The child
    // dies without its completion callback.
    if (child->hasTarget && !child->target) {
      MarkDead(*child);
      continue;
    }
    float local = now - c.at - child->delay;
    if (local < 0) continue;
    SetProgress(*child, std::min(local, child->duration));
    if (child->hasOnUpdate) ExtraOf(*child).onUpdate();
    if (local >= child->duration) {
      c.done = true;
      Complete(*child);
    }
  }
}

// Any negative result means there is nothing to complete: the tween is in its delay, still
// running, killed or starting another pass.
float TweenManager::Advance(Rec& r, float dt) {
  r.elapsed += dt;
  if (r.elapsed < r.delay) return -1;
  float local = r.elapsed - r.delay;
  if (r.isSequence) {
    AdvanceSequence(r);
  } else {
    SetProgress(r, std::min(local, r.duration));
    if (r.hasOnUpdate) ExtraOf(r).onUpdate();
  }
  // The callbacks just run may have killed r, and then it must neither loop nor complete.
  if (r.killed || local < r.duration) return -1;
  const float over = local - r.duration;
  // loopsDone counts finished passes before this one: with loops = 3, it repeats at 0 and 1 and
  // finishes at 2.
  if (r.loops < 0 || r.loopsDone + 1 < r.loops) {
    ++r.loopsDone;
    // The overshoot goes into the next pass, so loops don't drift. With no delay and a duration of
    // 1, reaching 1.25 restarts at 0.25. The delay is not waited out again.
    r.elapsed = r.delay + over;
    if (Extra* extra = ExtraIfAny(r))
      for (auto& c : extra->children) {
        c.done = false;
        if (Rec* child = Find(c.id)) child->started = false;
      }
    return -1;
  }
  return over;
}

// The early return puts each id in dying_ once, so DropDead frees an Extra and counts a death only
// once.
void TweenManager::MarkDead(Rec& r) {
  if (r.killed) return;
  r.killed = true;
  dying_.push_back(r.id);
}

// Marked dead before the callback runs, so inside it the tween's own handle is already inactive
// and a Kill through it does nothing. The callback is moved to a local first, so it doesn't run
// from inside the Extra.
void TweenManager::Complete(Rec& r) {
  MarkDead(r);
  if (Extra* x = ExtraIfAny(r); x && x->onComplete) {
    auto fn = std::move(x->onComplete);
    fn();
  }
}

// With complete set, the tween is put at its end before its callback runs; one still in its delay
// takes its start value first. A sequence jumps its clock to the end, so its children finish and
// call back before it does. Children still alive afterwards die without a callback.
void TweenManager::Kill(Rec& r, bool complete) {
  if (r.killed) return;
  if (complete) {
    if (r.isSequence) {
      r.elapsed = r.delay + r.duration;
      AdvanceSequence(r);
    } else {
      SetProgress(r, r.duration);
    }
    Complete(r);
  }
  MarkDead(r);
  if (Extra* extra = ExtraIfAny(r))
    for (auto& c : extra->children)
      if (Rec* child = Find(c.id)) MarkDead(*child);
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  TakeIncoming();
  // recs_ stays where it is during the walk: tweens started by callbacks wait in incoming_.
  for (Rec& r : recs_) {
    if (r.killed || r.owned || r.paused) continue;
    // hasTarget tells a tween made without a target, which runs on, from one whose target has
    // since been destroyed.
    if (r.hasTarget && !r.target) {
      MarkDead(r);
      continue;
    }
    const float over = Advance(r, r.unscaled ? unscaledDeltaTime : deltaTime);
    if (over >= 0 && !r.killed) {
      // Set just around the callback, so tweens created at other times start from zero.
      carry_ = over;
      Complete(r);
      carry_ = 0;
    }
  }
  DropDead();
}

void TweenManager::DropDead() {
  // Owned children die with their sequence (dying_ grows while it is walked: their own children follow).
  for (size_t i = 0; i < dying_.size(); ++i)
    if (Rec* r = FindAny(dying_[i]); r && r->extra)
      for (auto& c : extras_[r->extra - 1].children)
        if (Rec* child = FindAny(c.id)) MarkDead(*child);
  // A dead record lets go of its callbacks now, and leaves the array once a quarter of it is dead, so the
  // records behind it are not moved every frame.
  for (uint64_t id : dying_) {
    // The records wanted here are already killed, so Find would not return them.
    Rec* r = FindAny(id);
    if (!r) continue;
    if (r->extra) {
      extras_[r->extra - 1] = Extra{};
      freeExtras_.push_back(r->extra - 1);
      // The freed Extra may go to another tween, so the dead record must lose its index to it.
      r->extra = 0;
      r->hasOnUpdate = false;
    }
    ++dead_;
  }
  dying_.clear();
  // With 100 records held, 25 dead ones stay and the 26th triggers the sweep. Dead records still
  // in incoming_ are not erased, so they are counted again for the next one.
  if (dead_ * 4 > recs_.size() + incomingCount_) {
    std::erase_if(recs_, [](const Rec& r) { return r.killed; });
    dead_ = static_cast<size_t>(std::count_if(incoming_.begin(), incoming_.begin() + static_cast<std::ptrdiff_t>(incomingCount_),
                                              [](const std::unique_ptr<Rec>& r) { return r->killed; }));
  }
}

// Drops everything without running completion callbacks. nextId_ keeps its value, so old handles
// can't match tweens created later.
void TweenManager::Clear() {
  recs_.clear();
  extras_.clear();
  freeExtras_.clear();
  dying_.clear();
  dead_ = 0;
  for (size_t i = 0; i < incomingCount_; ++i) *incoming_[i] = Rec{};
  incomingCount_ = 0;
}

size_t TweenManager::ActiveCount() const {
  size_t live = static_cast<size_t>(std::count_if(recs_.begin(), recs_.end(), [](auto& r) { return !r.killed; }));
  for (size_t i = 0; i < incomingCount_; ++i) live += incoming_[i]->killed ? 0 : 1;
  return live;
}

// Completion callbacks may start new tweens on the same target. These land in incoming_, which is
// walked second with its count read afresh, so they are killed too.
void TweenManager::KillTarget(const Object& target, bool complete) {
  auto matches = [&target](const Rec& r) { return r.hasTarget && r.target.Get() == &target; };
  for (Rec& r : recs_)
    if (matches(r)) Kill(r, complete);
  for (size_t i = 0; i < incomingCount_; ++i)
    if (matches(*incoming_[i])) Kill(*incoming_[i], complete);
}

// --- factories

Tween Tweens::Move(Transform& t, glm::vec3 to, float duration) {
  return Tweener().CreateTransform(t, TweenManager::Kind::Move, duration, to, {});
}

Tween Tweens::LocalMove(Transform& t, glm::vec3 to, float duration) {
  return Tweener().CreateTransform(t, TweenManager::Kind::LocalMove, duration, to, {});
}

// The end angle becomes a quaternion and slerp takes the shorter arc, so a turn of more than half
// a circle goes the other way round.
Tween Tweens::Rotate(Transform& t, glm::vec3 eulerTo, float duration) {
  return Tweener().CreateTransform(t, TweenManager::Kind::Rotate, duration, {}, EulerToQuat(eulerTo));
}
Tween Tweens::LocalRotate(Transform& t, glm::vec3 eulerTo, float duration) {
  return Tweener().CreateTransform(t, TweenManager::Kind::LocalRotate, duration, {}, EulerToQuat(eulerTo));
}
Tween Tweens::RotateQuaternion(Transform& t, glm::quat to, float duration) {
  return Tweener().CreateTransform(t, TweenManager::Kind::Rotate, duration, {}, to);
}

Tween Tweens::Scale(Transform& t, glm::vec3 to, float duration) {
  return Tweener().CreateTransform(t, TweenManager::Kind::Scale, duration, to, {});
}

Tween Tweens::Float(Object* target, float from, float to, float duration, std::function<void(float)> setter) {
  return Tweener().Create(target, duration, nullptr,
                          [from, to, setter = std::move(setter)](float k) { setter(from + (to - from) * k); });
}

// The wait is the tween's duration and fn its completion callback, so killing it without complete
// cancels the call.
Tween Tweens::DelayedCall(float seconds, std::function<void()> fn, bool unscaled) {
  Tween t = Tweener().Create(nullptr, seconds, nullptr, nullptr);
  t.SetEase(Ease::Linear).SetUpdate(unscaled).OnComplete(std::move(fn));
  return t;
}

Tween Tweens::Sequence() { return Tweener().CreateSequence(); }

void Tweens::Kill(const Object& target, bool complete) { Tweener().KillTarget(target, complete); }

}  // namespace eng
