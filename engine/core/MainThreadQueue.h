#pragma once
// MainThreadQueue: the one door from other threads into the game. Stand-in SDKs post their results here;
// they run on the main thread in frame phase 2. Post is safe from any thread; Drain only from the main thread.
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainThreadQueue {
public:
  void Post(std::function<void()> task);
  /// Runs every task posted before the call; tasks posted while draining run at the next drain.
  void Drain();
  size_t Pending() const;

private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;
};

}  // namespace eng
