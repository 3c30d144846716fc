#pragma once
// DelayedCalls: named calls due after some seconds of scaled time, owned by a behaviour (frame phase 6).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class Behaviour;

class DelayedCalls {
public:
  void Add(Behaviour& owner, std::string name, double seconds, std::function<void()> fn);
  void Cancel(const Behaviour& owner, std::string_view name);
  void CancelAll(const Behaviour& owner);
  bool IsInvoking(const Behaviour& owner, std::string_view name) const;
  /// Runs the calls that are due; calls added meanwhile wait for the next pass.
  void RunDue();

private:
  struct Call {
    Ref<Behaviour> owner;
    const Behaviour* ownerKey;
    std::string name;
    double due;
    int64_t frame;
    std::function<void()> fn;
    bool cancelled = false;
  };
  std::vector<Call> calls_;
};

}  // namespace eng
