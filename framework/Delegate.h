#pragma once
// Multicast notification: subscribers are called in the order they were added.
//
// Subscribers may add and remove subscribers (themselves included) while being called:
//  - a subscriber removed during a call is not called again, not even later in the same call;
//  - a subscriber added during a call is first called by the next call.
// Main thread only.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace GGame {

/// Returned by Delegate::Add; 0 is never handed out, so it can mean "not subscribed".
using SubscriptionId = std::uint64_t;

template <class... Args>
class Delegate {
public:
  using Handler = std::function<void(Args...)>;

  Delegate() = default;
  Delegate(const Delegate&) = delete;
  Delegate& operator=(const Delegate&) = delete;

  /// Adds a subscriber and returns the id that removes it.
  SubscriptionId Add(Handler handler) {
    const SubscriptionId id = ++m_lastId;
    (m_calling > 0 ? m_pending : m_handlers).push_back({id, std::move(handler)});
    return id;
  }

  /// Removes the subscriber; false if the id is not (or no longer) subscribed.
  bool Remove(SubscriptionId id) {
    for (auto* list : {&m_handlers, &m_pending}) {
      for (auto& entry : *list) {
        if (entry.id != id) continue;
        entry.id = 0;
        // The handler may be running right now; it is destroyed once no call is in progress.
        if (m_calling == 0) Compact();
        return true;
      }
    }
    return false;
  }

  void Clear() {
    for (auto* list : {&m_handlers, &m_pending})
      for (auto& entry : *list) entry.id = 0;
    if (m_calling == 0) Compact();
  }

  void Invoke(Args... args) {
    ++m_calling;
    // Index loop: m_handlers never grows while calling (additions wait in m_pending), so entries stay put.
    for (std::size_t i = 0; i < m_handlers.size(); ++i)
      if (m_handlers[i].id != 0) m_handlers[i].handler(args...);
    if (--m_calling == 0) Compact();
  }

  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

private:
  struct Entry {
    SubscriptionId id;
    Handler handler;
  };

  void Compact() {
    std::erase_if(m_handlers, [](const Entry& e) { return e.id == 0; });
    for (auto& entry : m_pending)
      if (entry.id != 0) m_handlers.push_back(std::move(entry));
    m_pending.clear();
  }

  std::vector<Entry> m_handlers;
  std::vector<Entry> m_pending;  // added during a call
  SubscriptionId m_lastId = 0;
  int m_calling = 0;
};

}  // namespace GGame
