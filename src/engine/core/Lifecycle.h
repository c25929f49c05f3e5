#pragma once

#include "engine/core/Scene.h"

namespace engine::detail {

/// The one place that calls components' hooks and changes the shape of the hierarchy. Private to the engine core.
class Lifecycle {
public:
    // Making and arranging
    static SceneObject& Create(std::string name, Transform* parent);
    static Component& Attach(SceneObject& object, std::unique_ptr<Component> component,
                             Component* (*copy)(const Component&));
    static SceneObject& Clone(const SceneObject& original, Transform* parent);
    static void Assemble(const std::function<void()>& build);
    /// Under `parent`, or with none, among the roots of `scene`.
    static void Reparent(Transform& child, Transform* parent, Scene& scene);
    static void Reorder(Transform& child, int index);
    static std::vector<Transform*>& Siblings(const Transform& child);

    // Switching on and off
    static void SetActive(SceneObject& object, bool active);
    static void SetEnabled(Component& component, bool enabled);

    // The frame
    static void StartNewcomers();
    static void FixedUpdate();
    static void Update();
    static void LateUpdate();

    // Notices
    /// Returns whether any component of the object still wants to hear of moves.
    static bool NotifyMoved(SceneObject& object, const Transform& origin);
    static void NotifyLayerChanged(SceneObject& object);
    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);
    static void NotifyQuit();
    /// Physics sends a notice to every component of an object, enabled or not, until each of them has let it go by.
    static bool MayHear(const SceneObject& object, Notice notice) { return !(object.deafTo_ & BitOf(notice)); }
    static bool LetGoBy(const Component& component, Notice notice) { return component.deafTo_ & BitOf(notice); }
    /// Once every component has let it go by; a new component undoes it.
    static void PassOver(const SceneObject& object, Notice notice) { object.deafTo_ |= BitOf(notice); }

    // Destruction
    static void Doom(SceneObject& object);
    static void Doom(Component& component);
    static void DestroyDoomed();

private:
    struct State;
    struct Subscriber;
    static State& TheState();

    static void Link(Transform& child, Transform* parent, Scene& scene);
    static void Unlink(Transform& child);
    static SceneObject& CloneObjects(const SceneObject& original, Transform* parent, CloneMap& map);
    static void CloneComponents(const SceneObject& original, SceneObject& clone, const CloneMap& map);
    static void RefreshActivity(SceneObject& object);
    static void Wake(Component& component);
    static void Sleep(Component& component);
    static bool Doomed(const Component& component);
    static void Retire(Component& component);
    static void Delete(SceneObject& object);
    static void Dispatch(std::vector<Subscriber>& subscribers, std::uint8_t flag, void (Component::*hook)(),
                         std::string_view name);
    template <class Hook>
    static void Notify(SceneObject& object, std::string_view name, Hook hook);
    template <class Hook>
    static void Broadcast(std::string_view name, Hook hook);
};

/// Where SceneObject::Create puts a root: the scene being built, else the active one.
Scene& SceneForNewRoots();

}  // namespace engine::detail
