#pragma once
// Tweens: timed interpolations with easing, delays, loops, sequences and callbacks (frame phase 5).
//
//   Tweens::Move(t, {0, 0, 5}, 0.5f).SetEase(Ease::InExpo).OnComplete([] { ... });
//
// A tween with a target dies silently when the target is destroyed. Tweens created during a pass are first
// advanced in the next pass. A tween created inside another tween's completion callback starts with the time
// that tween overshot its end, so chains of tweens keep their schedule over long runs.
#include <cstdint>
#include <deque>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/core/Object.h"

namespace eng {

class Transform;
class TweenManager;

enum class LoopType : uint8_t { Restart, Yoyo };

/// Handle to a tween or sequence; every setter returns the handle so calls chain. Stale handles are harmless.
class Tween {
public:
  Tween() = default;
  explicit Tween(uint64_t id) : id_(id) {}
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  /// loops = -1 repeats forever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// Advance on unscaled time (keeps moving while the time scale is 0).
  Tween& SetUpdate(bool unscaled);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  /// Stops the tween; with complete=true it jumps to its end and calls OnComplete first.
  void Kill(bool complete = false);
  void Pause();
  void Play();
  void TogglePause();
  bool IsActive() const;
  bool IsPlaying() const;
  /// Seconds of its own time the tween has run (delay included).
  float Elapsed() const;
  float Duration() const;

  // Sequence building (valid on a handle made by Tweens::Sequence()).
  Tween& Append(Tween t);
  Tween& Join(Tween t);
  Tween& Insert(float atSeconds, Tween t);
  Tween& AppendInterval(float seconds);
  Tween& AppendCallback(std::function<void()> fn);

  uint64_t id() const { return id_; }
  explicit operator bool() const { return IsActive(); }

private:
  uint64_t id_ = 0;
};

class TweenManager {
public:
  /// What a tween drives. Transform tweens keep their start and end values in the record and set the transform
  /// themselves; Custom ones go through their callbacks.
  enum class Kind : uint8_t { None, Custom, Move, LocalMove, Scale, Rotate, LocalRotate };

  struct Child {
    uint64_t id;
    float at;
    bool done = false;
  };
  /// What few tweens have: callbacks and a sequence's children. Kept apart from the records, so the frame's walk
  /// over the records reads a third of what it would.
  struct Extra {
    std::function<void()> onStart;     // Custom: captures the start value
    std::function<void(float)> apply;  // Custom: eased progress
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::vector<Child> children;  // sequence
    float appendAt = 0;
    float lastAppendAt = 0;
  };

  struct Rec {
    uint64_t id = 0;
    Ref<Object> target;
    uint32_t extra = 0;  // 1 + the index of its Extra, or 0 while it has none
    Kind kind = Kind::None;
    bool hasTarget = false;
    bool unscaled = false;
    bool paused = false;
    bool started = false;
    bool killed = false;
    bool owned = false;  // driven by a sequence, not by the manager
    bool isSequence = false;
    bool hasOnUpdate = false;  // its Extra has an onUpdate (read every frame, so kept here)
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    int loops = 1;
    int loopsDone = 0;
    glm::vec3 fromVector{0.0f}, toVector{0.0f};  // Move, LocalMove, Scale
    glm::quat fromRotation{1, 0, 0, 0}, toRotation{1, 0, 0, 0};  // Rotate, LocalRotate
  };

  /// Creates a Custom tween record; the helpers in Tweens fill it in.
  Tween Create(Object* target, float duration, std::function<void()> onStart, std::function<void(float)> apply);
  /// Creates a tween of a transform's placement towards `to` (vector kinds) or `toRotation` (rotation kinds).
  Tween CreateTransform(Transform& target, Kind kind, float duration, glm::vec3 to, glm::quat toRotation);
  Tween CreateSequence();
  Rec* Find(uint64_t id);
  /// r's callbacks and children, made empty on first use.
  Extra& ExtraOf(Rec& r);
  /// r's callbacks and children, or null while it has none.
  Extra* ExtraIfAny(const Rec& r) { return r.extra ? &extras_[r.extra - 1] : nullptr; }
  /// Frame phase 5.
  void Update(float deltaTime, float unscaledDeltaTime);
  void Clear();
  size_t ActiveCount() const;
  /// Kills every tween whose target is `target`.
  void KillTarget(const Object& target, bool complete = false);

  void Complete(Rec& r);
  void Kill(Rec& r, bool complete);

private:
  Rec& NewRecord(Object* target, Kind kind, float duration);
  // Advances r by dt; returns the seconds r overshot its end (or a negative value while it runs).
  float Advance(Rec& r, float dt);
  void SetProgress(Rec& r, float local);
  void TakeStartValue(Rec& r);
  void Apply(Rec& r, float k);
  void AdvanceSequence(Rec& r);
  /// Marks r dead; its callbacks are dropped at the end of the frame's update.
  void MarkDead(Rec& r);
  void DropDead();

  /// The record of `id`, killed or not, or null once it is gone.
  Rec* FindAny(uint64_t id);
  void TakeIncoming();

  // Records in creation order (so sorted by id and found by binary search), walked in place by Update. New
  // records wait in incoming_ until the next Update takes them in, so recs_ never moves while a callback runs;
  // incoming_ holds each waiting record at its own address, reused, so one that runs a callback is not moved by
  // a tween that callback starts.
  std::vector<Rec> recs_;
  std::vector<std::unique_ptr<Rec>> incoming_;
  size_t incomingCount_ = 0;
  // Extras by index; a deque, so one whose callback is running stays where it is while that callback adds more.
  // Freed ones are reused.
  std::deque<Extra> extras_;
  std::vector<uint32_t> freeExtras_;
  std::vector<uint64_t> dying_;  // died since the last update ended
  size_t dead_ = 0;              // dead records still held
  uint64_t nextId_ = 1;
  float carry_ = 0;  // overshoot of the tween whose completion callback is running
};

/// Tween factories for the usual targets. Start values are taken when the tween starts (after its delay).
class Tweens {
public:
  static Tween Move(Transform& t, glm::vec3 to, float duration);
  static Tween LocalMove(Transform& t, glm::vec3 to, float duration);
  static Tween Rotate(Transform& t, glm::vec3 eulerTo, float duration);
  static Tween LocalRotate(Transform& t, glm::vec3 eulerTo, float duration);
  static Tween RotateQuaternion(Transform& t, glm::quat to, float duration);
  static Tween Scale(Transform& t, glm::vec3 to, float duration);
  /// A float from `from` to `to`, handed to setter each step; target may be null (lives until done).
  static Tween Float(Object* target, float from, float to, float duration, std::function<void(float)> setter);
  /// Interpolates whatever getter returns at start towards `to`.
  template <class V>
  static Tween To(Object* target, std::function<V()> getter, std::function<void(V)> setter, V to, float duration);
  /// Calls fn after `seconds` (a tween with nothing to move).
  static Tween DelayedCall(float seconds, std::function<void()> fn, bool unscaled = false);
  static Tween Sequence();
  static void Kill(const Object& target, bool complete = false);
};

TweenManager& Tweener();

template <class V>
Tween Tweens::To(Object* target, std::function<V()> getter, std::function<void(V)> setter, V to, float duration) {
  auto from = std::make_shared<V>();
  return Tweener().Create(
      target, duration, [from, getter] { *from = getter(); },
      [from, setter, to](float k) { setter(*from + (to - *from) * k); });
}

}  // namespace eng
