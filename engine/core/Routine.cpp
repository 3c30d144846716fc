/*
 * Switches control between routine frames by symmetric transfer: awaiting a child stores the
 * parent in the child's promise and jumps into the child, and a finishing child jumps back. Both
 * directions tell the scheduler which frame is innermost, since that is the one to resume after a
 * wait. A finished routine without a parent returns control to whoever resumed it.
 */
#include "engine/core/Routine.h"

#include <spdlog/spdlog.h>

#include "engine/core/RoutineScheduler.h"

namespace eng {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  h.promise().done = true;
  if (auto parent = h.promise().continuation) {
    RoutineScheduler::SetLeaf(parent);
    return parent;
  }
  return std::noop_coroutine();
}

// The exception ends here, so the coroutine goes on to its final suspend and an awaiting parent
// resumes as after a normal return.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    spdlog::error("routine ended by an exception: {}", e.what());
  } catch (...) {
    spdlog::error("routine ended by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) {
  handle_.promise().continuation = parent;
  RoutineScheduler::SetLeaf(handle_);
  return handle_;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
  RoutineScheduler::SetWait(h, kind, seconds, std::move(predicate));
}

}  // namespace eng
