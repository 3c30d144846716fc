#pragma once
// Routines: C++20 coroutines that wait on game time.
//
//   Routine Blink(Behaviour& b) { while (true) { co_await Wait(0.5f); Toggle(); } }
//   behaviour.StartRoutine("Blink", Blink(*this));
//
// A routine runs synchronously until its first co_await. Waits resume in frame phase 6 (after tweens), except
// EndOfFrame, which resumes in phase 10. `co_await Child()` runs the child at once and resumes the parent in the
// same step the child finishes. Chained Waits keep their own schedule: a Wait started right after another Wait
// resumed counts from that Wait's due time, not from the frame's time, so long runs do not drift.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace eng {

class Routine {
public:
  struct promise_type {
    std::coroutine_handle<> continuation;  // parent awaiting this routine, if any
    bool done = false;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // Awaiting a routine runs it as a child of the current one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent);
  void await_resume() const noexcept {}

private:
  Handle handle_;
};

/// Identifies a started routine; reads as stopped once it ends.
struct RoutineHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { Seconds, Realtime, NextFrame, EndOfFrame, Until };

struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

/// Resume after `seconds` of scaled game time (at the first frame at or after the due time).
inline WaitAwaiter Wait(double seconds) { return {WaitKind::Seconds, seconds, {}}; }
/// Resume after `seconds` of real time, whatever the time scale.
inline WaitAwaiter WaitRealtime(double seconds) { return {WaitKind::Realtime, seconds, {}}; }
/// Resume in the next frame's routine phase.
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
/// Resume at the end of this frame, after rendering.
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
/// Resume at the first routine phase where pred() holds (checked from the next frame on).
inline WaitAwaiter WaitUntil(std::function<bool()> pred) { return {WaitKind::Until, 0, std::move(pred)}; }

}  // namespace eng
