#pragma once
// FrameBeat (--trace-frames N): a "frame" event in the trace every N frames, so a test driving the game from
// outside can wait on frames the game has played rather than on the wall clock.
#include "engine/core/Behaviour.h"

namespace app {

class FrameBeat : public eng::Behaviour {
public:
  static constexpr const char* kTraceEvent = "frame";
  int every = 1;

  /// A beat that lives across scene loads.
  static void Begin(int every);
  void Update() override;
};

}  // namespace app
