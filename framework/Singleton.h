#pragma once
// Process-wide holder of one instance of T.
//
// Instance() hands out shared ownership: a caller that cached it (as Game does) keeps a working object after
// Destroy() or a second Create(), instead of a dangling pointer. T's parameterless constructor may be private if
// T befriends Singleton<T>. Main thread only; no locking.

#include <memory>
#include <utility>

namespace GGame {

template <class T>
class Singleton {
public:
  Singleton() = delete;

  /// Constructs a new T (from `args`, if any) and makes it the instance, replacing any earlier one.
  template <class... Args>
  static void Create(Args&&... args) {
    instance = std::shared_ptr<T>(new T(std::forward<Args>(args)...));
  }
  /// The current instance; null before Create() and after Destroy().
  static const std::shared_ptr<T>& Instance() { return instance; }
  /// Forgets the instance; holders of a shared pointer keep theirs.
  static void Destroy() { instance.reset(); }

private:
  inline static std::shared_ptr<T> instance;
};

}  // namespace GGame
