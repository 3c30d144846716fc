#pragma once
// InstanceSlot: the static "one live instance" reference behind Instance() accessors. A Ref is only meaningful
// inside the engine that made it (tests make a fresh engine per case), so the slot remembers that engine too.
// An object already being destroyed no longer counts as the instance.
#include "engine/core/Engine.h"

namespace GGame {

template <class T>
class InstanceSlot {
public:
  T* Get() const {
    if (!eng::Engine::HasCurrent() || m_engine != &eng::Engine::Current()) return nullptr;
    T* live = dynamic_cast<T*>(m_ref.Get());
    return live && !live->IsDestroying() ? live : nullptr;
  }
  void Set(T* instance) {
    m_ref = static_cast<eng::Object*>(instance);
    m_engine = &eng::Engine::Current();
  }
  /// Forgets the instance if it is `instance`.
  void ClearIf(const T* instance) {
    if (dynamic_cast<T*>(m_ref.Get()) == instance) m_ref = nullptr;
  }

private:
  eng::Ref<eng::Object> m_ref;
  const eng::Engine* m_engine = nullptr;
};

}  // namespace GGame
