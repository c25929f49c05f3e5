#pragma once

#include "engine/core/Scene.h"

namespace Vantor {

/// A component of which the first one created wins; later ones remove themselves.
template <class T>
class Singleton : public engine::Component {
public:
    static inline engine::Ref<T> Instance;

    bool dontDestroyOnLoad = false;

private:
    /// The creation hook of the instance that won.
    virtual void AwakeSingleton() {}

    void OnCreate() final {
        if (Instance) return engine::Destroy(engine::Ref<engine::Component>(this));
        Instance = static_cast<T*>(this);
        if (dontDestroyOnLoad) engine::Scenes::MakePersistent(object());
        AwakeSingleton();
    }
};

}  // namespace Vantor
