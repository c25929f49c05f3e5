#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return (0u | ... | (1u << int(layers)));
}

enum class Inactive { Skip, Include };

/// A named node of a scene that carries components. The scene owns it; hold it by Ref.
class SceneObject final : public Tracked {
public:
    /// A new, active object: a root of the active scene, or a child at its parent's origin and on its parent's layer.
    static SceneObject& Create(std::string name, Ref<Transform> parent = {});
    SceneObject& AddChild(std::string name, Vec3 localPosition = kZero, Quat localRotation = kIdentity);

    SceneObject(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    Scene& OwningScene() const;

    Transform& transform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// On an active object the creation and enable hooks run before this returns, unless an Assembly holds them back.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        Component* (*copy)(const Component&) = nullptr;
        if constexpr (std::is_copy_constructible_v<T>) {
            copy = [](const Component& original) -> Component* { return new T(static_cast<const T&>(original)); };
        }
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...)), copy));
    }

    /// The first component that is a T, which may be an interface. Searches are for set-up: keep what they find.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return {};
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        AppendAll(found);
        return found;
    }
    /// This object first, then its descendants depth first. Skip passes over descendants that are switched off.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found;
        Visit(inactive, [&](const SceneObject& object) { return !(found = object.Get<T>()); });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        Visit(inactive, [&](const SceneObject& object) { return object.AppendAll(found), true; });
        return found;
    }
    /// This object first, then its ancestors.
    template <class T>
    Ref<T> GetInParent() const {
        for (Ref<Transform> at = transform_; at; at = at->Parent())
            if (Ref<T> found = at->object().Get<T>()) return found;
        return {};
    }
    /// In the order they were added, without the transform. Index it in a loop that may add components.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Calls `visit` on this object and its descendants, depth first, until it returns false.
    bool Visit(Inactive inactive, const std::function<bool(SceneObject&)>& visit) const;

private:
    friend class detail::Lifecycle;

    explicit SceneObject(std::string name) : name_(std::move(name)) {}
    Component& Attach(std::unique_ptr<Component> component, Component* (*copy)(const Component&));

    template <class T>
    void AppendAll(std::vector<Ref<T>>& found) const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }

    std::string name_;
    std::string tag_;
    mutable Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;  ///< set on roots only
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool doomed_ = false;
    /// The physics notices that none of the components overrides, as far as they have shown it.
    mutable std::uint8_t deafTo_ = 0;
};

/// Takes effect at the end of the frame; until then the target gets no Start or update. An empty Ref is ignored.
void Destroy(Ref<SceneObject> object);
void Destroy(Ref<Component> component);
/// After `seconds` of game time.
void Destroy(Ref<SceneObject> object, float seconds);

/// Runs `build` with creation and enable hooks held back, then runs them in the order the components were added, so
/// that each finds the others in place and set up. Scenes, templates and clones are assembled this way; it nests.
void Assemble(const std::function<void()>& build);

/// Copies a subtree under `parent` with the same local pose. Refs that pointed into the subtree point into the copy.
SceneObject& Clone(const SceneObject& original, Ref<Transform> parent = {});

}  // namespace engine
