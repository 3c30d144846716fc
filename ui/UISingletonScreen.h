#pragma once
// A screen of which at most one copy lives at a time. The first copy to wake becomes Instance(); a second copy
// destroys its own object when it wakes, and only the copy that is Instance() clears it when destroyed.
#include "engine/core/Engine.h"
#include "ui/UIScreen.h"

namespace GGame {

template <class T>
class UISingletonScreen : public UIScreen {
public:
    /// The live screen of type T, or null.
    static T* Instance() {
        if (!eng::Engine::HasCurrent() || s_engine != &eng::Engine::Current()) return nullptr;
        return dynamic_cast<T*>(s_instance.Get());
    }
    static bool Exists() { return Instance() != nullptr; }

    void Awake() override {
        if (T* live = Instance(); live && live != this) {
            eng::Destroy(gameObject());
            return;
        }
        s_instance = static_cast<eng::Object*>(this);
        s_engine = &eng::Engine::Current();
    }
    void OnDestroy() override {
        if (Instance() == this) s_instance = nullptr;
    }

private:
    // Refs are only meaningful inside the engine that made them; tests make a fresh engine per case.
    inline static eng::Ref<eng::Object> s_instance;
    inline static const eng::Engine* s_engine = nullptr;
};

}  // namespace GGame
