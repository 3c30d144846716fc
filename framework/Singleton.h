#pragma once
// Process-wide holder of one instance of T.
//
// Instance() hands out shared ownership: a caller that cached it (as Game does) keeps a working object after
// Destroy() or a second Create(), instead of a dangling pointer. T's parameterless constructor may be private if
// T befriends Singleton<T>. Main thread only; no locking.

#include <memory>

namespace GGame {

template <class T>
class Singleton {
public:
  Singleton() = delete;

  /// Constructs a new T and makes it the instance, replacing any earlier one.
  static void Create() { instance = std::shared_ptr<T>(new T()); }
  /// The current instance; null before Create() and after Destroy().
  static const std::shared_ptr<T>& Instance() { return instance; }
  /// Forgets the instance; holders of a shared pointer keep theirs.
  static void Destroy() { instance.reset(); }

private:
  inline static std::shared_ptr<T> instance;
};

}  // namespace GGame
