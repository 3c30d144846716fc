#pragma once
// Event: a multicast notification. Subscribers added or removed while it is raised take effect at the next raise.
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class Event {
public:
  using Id = int;
  /// Adds a subscriber; keep the id to remove it.
  Id Add(std::function<void(Args...)> fn) {
    handlers_.push_back({++lastId_, std::move(fn)});
    return lastId_;
  }
  void Remove(Id id) {
    std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
  }
  void Clear() { handlers_.clear(); }
  size_t Count() const { return handlers_.size(); }
  void Invoke(Args... args) const {
    auto snapshot = handlers_;
    for (auto& h : snapshot) h.fn(args...);
  }

private:
  struct Handler {
    Id id;
    std::function<void(Args...)> fn;
  };
  std::vector<Handler> handlers_;
  Id lastId_ = 0;
};

}  // namespace eng
