#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"

namespace kits {

/// The first T anywhere in the tree that `object` belongs to, switched on or not.
template <class T>
engine::Ref<T> GetInBranch(const engine::SceneObject& object) {
    if (const engine::Ref<T> own = object.Get<T>()) return own;
    return object.transform().Root().object().GetInChildren<T>(engine::Inactive::Include);
}

/// Where a character and its camera get their input from, by the name of the action.
class InputHandler : public engine::Component {
public:
    virtual bool GetBool(std::string_view actionName) = 0;
    virtual float GetFloat(std::string_view actionName) = 0;
    virtual engine::Vec2 GetVector2(std::string_view actionName) = 0;
};

/// A component's link to its input handler. Without one everything reads as idle.
struct InputHandlerSettings {
    engine::Ref<InputHandler> handler;

    /// Unless one was given, takes the handler in the object's tree.
    void Initialize(const engine::SceneObject& object) {
        if (!handler) handler = GetInBranch<InputHandler>(object);
    }

    bool GetBool(std::string_view name) const { return handler && handler->GetBool(name); }
    float GetFloat(std::string_view name) const { return handler ? handler->GetFloat(name) : 0.f; }
    engine::Vec2 GetVector2(std::string_view name) const {
        return handler ? handler->GetVector2(name) : engine::Vec2(0.f);
    }
};

}  // namespace kits
