/*
 * Runs coroutines on behalf of Behaviours: each one gets an entry in a list, runs at once up to
 * its first wait, and is then resumed by whichever of the two frame passes finds that wait due.
 * While a coroutine executes, g_running points at its entry, and that is how the static SetWait
 * and SetLeaf calls know where to record the new wait. Stopping only sets a flag; Sweep removes
 * dead entries and destroys their frames once nothing is walking the list or executing.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
// Due times are sums of frame deltas; allow for their rounding so a 0.5 s wait at 60 fps takes 30 frames.
constexpr double kTimeEpsilon = 1e-6;
thread_local RoutineScheduler::Entry* g_running = nullptr;
thread_local bool g_inEndOfFramePass = false;
}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineScheduler::Entry* RoutineScheduler::Running() { return g_running; }

void RoutineScheduler::SetLeaf(std::coroutine_handle<> leaf) {
  // The leaf is the handle the next Resume continues, which may be a coroutine nested inside the
  // root.
  if (g_running) g_running->leaf = leaf;
}

void RoutineScheduler::SetWait(std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                               std::function<bool()> pred) {
  Entry* e = g_running;
  if (!e) {
    spdlog::error("a routine waited outside the scheduler; start it with StartRoutine");
    return;
  }
  // Between frames, the next frame to run already counts as "the next frame".
  const int64_t frame = Time::frameCount() - (Time::State().inFrame ? 0 : 1);
  e->leaf = leaf;
  e->kind = kind;
  e->predicate = std::move(pred);
  // Due accepts an end-of-frame wait from waitFrame on. A wait made earlier in frame 10 stores 10
  // and ends with that frame, while one made during the pass stores 11, so frame 10 cannot satisfy
  // it again.
  e->waitFrame = (kind == WaitKind::EndOfFrame && g_inEndOfFramePass) ? frame + 1 : frame;
  switch (kind) {
    case WaitKind::Seconds: {
      // A Seconds wait that directly follows another one counts from the earlier due time, not
      // from the late frame that noticed it: due at 1.00, resumed at 1.01, a further 0.5 s is due
      // at 1.50 and not 1.51.
      const bool chained = e->anchor >= 0 && e->anchorFrame == frame;
      e->dueTime = (chained ? e->anchor : Time::timeAsDouble()) + seconds;
      break;
    }
    case WaitKind::Realtime: e->dueTime = Time::realtimeSinceStartup() + seconds; break;
    default: break;
  }
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, std::string name, Routine routine) {
  if (!routine.valid()) return {};
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  // When the counter wraps it skips 0, the id of an entry that was never numbered.
  if (nextId_ == 0) nextId_ = 1;
  entry->owner = &owner;
  entry->ownerKey = &owner;
  entry->name = std::move(name);
  entry->root = routine.release();
  entry->leaf = entry->root;
  // This pointer survives growth of entries_ when the routine starts others, because the vector
  // holds pointers to entries and not the entries themselves.
  Entry* raw = entry.get();
  entries_.push_back(std::move(entry));
  Resume(*raw);
  // Read before the sweep: a routine that ended without waiting is swept away with its entry.
  const RoutineHandle handle = raw->finished || raw->stopped ? RoutineHandle{} : RoutineHandle{raw->id};
  Sweep();
  return handle;
}

// Calls nest when a running routine starts another, so the outer entry is put back afterwards. The
// walking_ count keeps Sweep from destroying a frame that is still on the stack. The entry ends
// only when its root is done, whichever leaf was resumed.
void RoutineScheduler::Resume(Entry& entry) {
  Entry* outer = g_running;
  g_running = &entry;
  ++walking_;
  entry.leaf.resume();
  --walking_;
  g_running = outer;
  if (entry.root.promise().done) entry.finished = sweepDue_ = true;
}

bool RoutineScheduler::Due(const Entry& e, bool endOfFrame) const {
  const int64_t frame = Time::frameCount();
  if (endOfFrame) return e.kind == WaitKind::EndOfFrame && frame >= e.waitFrame;
  switch (e.kind) {
    // The strict frame test makes even a zero-second wait last until a later frame.
    case WaitKind::Seconds: return frame > e.waitFrame && Time::timeAsDouble() + kTimeEpsilon >= e.dueTime;
    case WaitKind::Realtime: return frame > e.waitFrame && Time::realtimeSinceStartup() + kTimeEpsilon >= e.dueTime;
    case WaitKind::NextFrame: return frame > e.waitFrame;
    // The predicate is not called in the frame the wait began, and an empty one counts as true.
    case WaitKind::Until: return frame > e.waitFrame && (!e.predicate || e.predicate());
    case WaitKind::EndOfFrame: return false;
  }
  return false;
}

void RoutineScheduler::ResumeTimed() {
  ++walking_;
  const size_t count = entries_.size();  // routines started during the pass wait for the next one
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (Dead(e) || !Due(e, false)) continue;
    const bool fromSeconds = e.kind == WaitKind::Seconds;
    const double due = e.dueTime;
    // Set before Resume, because the routine may call SetWait during it, which reads the anchor
    // and overwrites dueTime.
    e.anchor = fromSeconds ? due : -1;
    e.anchorFrame = fromSeconds ? Time::frameCount() : -1;
    Resume(e);
  }
  --walking_;
  Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
  ++walking_;
  g_inEndOfFramePass = true;
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (Dead(e) || !Due(e, true)) continue;
    // A routine may have resumed from a Seconds wait earlier in this same frame; without the reset
    // its next Seconds wait would still chain from that old due time.
    e.anchor = -1;
    Resume(e);
  }
  g_inEndOfFramePass = false;
  --walking_;
  Sweep();
}

bool RoutineScheduler::Dead(const Entry& e) {
  const bool dead = e.finished || e.stopped || !e.owner;
  sweepDue_ = sweepDue_ || dead;
  return dead;
}

void RoutineScheduler::Sweep() {
  // Entries die by finishing or being stopped, or are found dead by a pass (an owner gone): otherwise there is
  // nothing to sweep and the list is not walked.
  if (walking_ > 0 || !sweepDue_) return;
  // Cleared before the frames are destroyed, so a stop made by one of their destructors can set it
  // again and run its own sweep over the already shortened list.
  sweepDue_ = false;
  auto dead = [](const std::unique_ptr<Entry>& e) { return e->finished || e->stopped || !e->owner; };
  // Destroying a frame may run destructors that stop other routines; collect first, destroy after.
  std::vector<Routine::Handle> frames;
  for (auto& e : entries_)
    if (dead(e)) frames.push_back(e->root);
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
  for (auto h : frames) h.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& e : entries_)
    if (e->id == handle.id) e->stopped = sweepDue_ = true;
  Sweep();
}

void RoutineScheduler::StopNamed(const Behaviour& owner, std::string_view name) {
  for (auto& e : entries_)
    if (e->ownerKey == &owner && e->name == name) e->stopped = sweepDue_ = true;
  Sweep();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
  for (auto& e : entries_)
    if (e->ownerKey == &owner) e->stopped = sweepDue_ = true;
  Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](auto& e) { return e->id == handle.id && !e->finished && !e->stopped; });
}

bool RoutineScheduler::IsRunning(const Behaviour& owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](auto& e) { return e->ownerKey == &owner && e->name == name && !e->finished && !e->stopped; });
}

size_t RoutineScheduler::RunningCount() const {
  // Dead entries can stay in the list while a pass walks it, so the flags are tested instead of
  // taking the list's size.
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->finished && !e->stopped; }));
}

void RoutineScheduler::Clear() {
  for (auto& e : entries_) e->stopped = true;
  sweepDue_ = true;
  // A non-zero count would make Sweep return early, so it is forced to zero; no routine or pass
  // may be on the stack here.
  walking_ = 0;
  Sweep();
}

}  // namespace eng
