/*
 * Holds delayed calls in one list and runs the due ones in time order. Cancelling only marks an
 * entry; RunDue sweeps out marked entries and those whose owner is gone.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

namespace eng {

void DelayedCalls::Add(Behaviour& owner, std::string name, double seconds, std::function<void()> fn) {
  // A call added inside frame 10 records 10 and waits for a later frame, even with zero delay; one
  // added between frames records 9, so a pass at count 10 may take it.
  calls_.push_back({&owner, &owner, std::move(name), Time::timeAsDouble() + seconds,
                    Time::frameCount() - (Time::State().inFrame ? 0 : 1), std::move(fn)});
}

void DelayedCalls::Cancel(const Behaviour& owner, std::string_view name) {
  for (auto& c : calls_)
    if (c.ownerKey == &owner && c.name == name) c.cancelled = true;
}

void DelayedCalls::CancelAll(const Behaviour& owner) {
  for (auto& c : calls_)
    if (c.ownerKey == &owner) c.cancelled = true;
}

bool DelayedCalls::IsInvoking(const Behaviour& owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return !c.cancelled && c.ownerKey == &owner && c.name == name; });
}

void DelayedCalls::RunDue() {
  const double now = Time::timeAsDouble() + 1e-6;
  const int64_t frame = Time::frameCount();
  std::vector<Call> due;
  for (auto& c : calls_) {
    if (!c.cancelled && c.frame < frame && c.due <= now && c.owner) {
      due.push_back(std::move(c));
      c.cancelled = true;
    }
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.owner; });
  // Calls due at the same time keep the order they were added in.
  std::stable_sort(due.begin(), due.end(), [](const Call& a, const Call& b) { return a.due < b.due; });
  // An earlier call may destroy the owner of a later one, so the owner is tested again before each
  // call.
  for (auto& c : due)
    if (c.owner) c.fn();
}

}  // namespace eng
