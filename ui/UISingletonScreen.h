#pragma once
// A screen of which at most one copy lives at a time. The first copy to wake becomes Instance(); a second copy
// destroys its own object when it wakes, and only the copy that is Instance() clears it when destroyed.
#include "ui/InstanceSlot.h"
#include "ui/UIScreen.h"

namespace GGame {

template <class T>
class UISingletonScreen : public UIScreen {
public:
  /// The live screen of type T, or null.
  static T* Instance() { return s_instance.Get(); }
  static bool Exists() { return Instance() != nullptr; }

  void Awake() override {
    if (T* live = Instance(); live && live != this) {
      eng::Destroy(gameObject());
      return;
    }
    s_instance.Set(static_cast<T*>(this));
  }
  void OnDestroy() override { s_instance.ClearIf(static_cast<T*>(this)); }

private:
  inline static InstanceSlot<T> s_instance;
};

}  // namespace GGame
