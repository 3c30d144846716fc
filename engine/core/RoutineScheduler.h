#pragma once
// RoutineScheduler: owns running routines and resumes them in their frame phases.
// Stops requested while a routine runs (including from inside itself) take effect once it suspends.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class Behaviour;

class RoutineScheduler {
public:
  ~RoutineScheduler();
  RoutineHandle Start(Behaviour& owner, std::string name, Routine routine);
  void Stop(RoutineHandle handle);
  void StopNamed(const Behaviour& owner, std::string_view name);
  void StopAll(const Behaviour& owner);
  bool IsRunning(RoutineHandle handle) const;
  bool IsRunning(const Behaviour& owner, std::string_view name) const;
  size_t RunningCount() const;

  /// Frame phase 6: resumes routines waiting on time, a frame or a condition.
  void ResumeTimed();
  /// Frame phase 10: resumes routines waiting for the end of the frame.
  void ResumeEndOfFrame();
  /// Drops every routine (engine shutdown).
  void Clear();

  // Used by the awaiters while a routine runs.
  struct Entry;
  static Entry* Running();
  static void SetWait(std::coroutine_handle<> leaf, WaitKind kind, double seconds, std::function<bool()> pred);
  static void SetLeaf(std::coroutine_handle<> leaf);

  struct Entry {
    uint32_t id = 0;
    Ref<Behaviour> owner;
    const Behaviour* ownerKey = nullptr;  // identity for StopAll while the owner is being torn down
    std::string name;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::NextFrame;
    double dueTime = 0;
    std::function<bool()> predicate;
    int64_t waitFrame = 0;  // frame in which the wait began
    double anchor = -1;     // due time of the Wait that just resumed, for drift-free chaining
    int64_t anchorFrame = -1;
    bool finished = false;
    bool stopped = false;
  };

private:
  void Resume(Entry& entry);
  void Sweep();
  /// Finished, stopped or without its owner; notes that a sweep has work.
  bool Dead(const Entry& entry);
  bool Due(const Entry& entry, bool endOfFrame) const;

  std::vector<std::unique_ptr<Entry>> entries_;
  uint32_t nextId_ = 1;
  int walking_ = 0;
  bool sweepDue_ = false;  // some entry may be dead
};

}  // namespace eng
