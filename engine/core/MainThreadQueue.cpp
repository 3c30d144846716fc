/*
 * Collects tasks under a mutex and runs them in posting order on the thread that drains.
 */
#include "engine/core/MainThreadQueue.h"

#include <spdlog/spdlog.h>

namespace eng {

void MainThreadQueue::Post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Swapped out so tasks run without the lock; a task that calls Post would otherwise deadlock.
    batch.swap(tasks_);
  }
  for (auto& task : batch) {
    try {
      task();
    } catch (const std::exception& e) {
      spdlog::error("main-thread task failed: {}", e.what());
    }
  }
}

size_t MainThreadQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

}  // namespace eng
