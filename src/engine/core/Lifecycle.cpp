/*
 * Builds, clones, rearranges and destroys the object hierarchy, calling component hooks through
 * Faults::Guard along the way. A component enters by Attach, which calls Wake; Wake runs OnCreate
 * and OnEnable and lists it as a newcomer, StartNewcomers runs Start and merges it into the sorted
 * update lists, and Dispatch walks those. Inside Assemble components are only queued, so a whole
 * subtree stands before its first hook runs. Doom merely marks and lists; DestroyDoomed later runs
 * the closing hooks and frees the memory. The lists, the assembly depth and the destroying flag
 * live in one process-wide State.
 */
#include "engine/core/Lifecycle.h"

#include <stdexcept>

#include "engine/core/CloneMap.h"
#include "engine/core/Scheduler.h"

namespace engine::detail {

// An entry in the newcomer and update lists, tied to one enabling. A component enabled, disabled
// and enabled again has activation 2, so its entry from activation 1 reads as null and the hook is
// not called twice.
struct Lifecycle::Subscriber {
    Ref<Component> component;
    std::uint32_t activation;
    int order;

    /// Null once the enabling that this entry was made for is over.
    Component* Current() const {
        Component* target = component.Get();
        return target && target->live_ && target->activation_ == activation ? target : nullptr;
    }
};

struct Lifecycle::State {
    // Counts nested Assemble calls; while it is above zero, Wake queues instead of calling hooks.
    int assemblyDepth = 0;
    std::vector<Ref<Component>> awaitingAssembly;
    // The three update lists stay sorted by Subscriber::order, which StartNewcomers relies on when
    // it merges.
    std::vector<Subscriber> newcomers, fixedUpdates, updates, lateUpdates;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    bool destroying = false;
};

Lifecycle::State& Lifecycle::TheState() {
    // Allocated and never freed, so it can still be used while static objects are being destroyed.
    static State& state = *new State;
    return state;
}

namespace {

/// Hooks may rearrange the hierarchy, so they are called from a list made beforehand.
std::vector<Ref<Component>> ComponentsBelow(const SceneObject& root) {
    std::vector<Ref<Component>> components;
    root.Visit(Inactive::Include, [&](SceneObject& object) {
        for (const auto& component : object.Components()) components.emplace_back(*component);
        return true;
    });
    return components;
}

}  // namespace

template <class Hook>
void Lifecycle::Notify(SceneObject& object, std::string_view name, Hook hook) {
    // The size is read anew on each turn because a hook may attach a component to this object.
    // Growth moves only the owning pointers, so the component reference stays valid.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        // Skips components that have not had OnCreate yet, and those already retired, whose
        // created_ is cleared again.
        if (component.created_) Faults::Guard(name, component, [&] { hook(component); });
    }
}

template <class Hook>
void Lifecycle::Broadcast(std::string_view name, Hook hook) {
    for (const Ref<Component>& component : Scenes::FindAll<Component>())
        if (component->created_) Faults::Guard(name, component, [&] { hook(*component); });
}

// Making and arranging

SceneObject& Lifecycle::Create(std::string name, Transform* parent) {
    // Owned by its place in the hierarchy until Delete.
    SceneObject& object = *new SceneObject(std::move(name));
    object.transform_.object_ = &object;
    // The transform is its own transform_, which is how Doom recognises it and refuses to remove
    // it alone.
    object.transform_.transform_ = &object.transform_;
    // Activity is inherited before anything is attached, so components added under an inactive
    // parent are not woken.
    if (parent) {
        object.layer_ = parent->object().layer_;
        object.activeInHierarchy_ = parent->object().activeInHierarchy_;
    }
    Link(object.transform_, parent, SceneForNewRoots());
    return object;
}

Component& Lifecycle::Attach(SceneObject& object, std::unique_ptr<Component> owned,
                             Component* (*copy)(const Component&)) {
    Component& component = *object.components_.emplace_back(std::move(owned));
    // The newcomer has not let any notice go by, so the object must be offered all of them again.
    object.deafTo_ = 0;
    component.object_ = &object;
    component.transform_ = &object.transform_;
    component.copy_ = copy;
    // Comes last because Wake reads object_ and transform_. Within Assemble this only queues the
    // component.
    Wake(component);
    return component;
}

SceneObject& Lifecycle::Clone(const SceneObject& original, Transform* parent) {
    // CloneObjects walks the original's children while Create appends to the parent's, so a parent
    // inside the original would change the lists being walked.
    if (parent && parent->IsChildOf(original.transform_)) throw std::logic_error("cloned an object into itself");
    // Every component is checked before anything is created, so a refusal leaves no half-made
    // clone behind.
    for (const Ref<Component>& component : ComponentsBelow(original)) {
        const Component& instance = *component;
        if (!instance.copy_) throw std::logic_error(Faults::TypeName(typeid(instance)) + " cannot be cloned");
    }
    // Two passes: the first makes all objects and reserves a handle for each component, the second
    // copies the components. A Ref to a component that is copied later can thus already be pointed
    // at its clone.
    CloneMap map;
    SceneObject& clone = CloneObjects(original, parent, map);
    Assemble([&] { CloneComponents(original, clone, map); });
    return clone;
}

SceneObject& Lifecycle::CloneObjects(const SceneObject& original, Transform* parent, CloneMap& map) {
    SceneObject& clone = Create(original.name_, parent);
    clone.tag_ = original.tag_;
    clone.layer_ = original.layer_;
    clone.activeSelf_ = original.activeSelf_;
    // Create has set this to the parent's activity; the clone stays active only if the original is
    // also switched on itself. Under an active parent, an original that is switched off gives true
    // & false = false.
    clone.activeInHierarchy_ &= original.activeSelf_;
    clone.transform_.SetLocalPose(original.transform_.localPosition_, original.transform_.localRotation_);
    clone.transform_.SetLocalScale(original.transform_.localScale_);
    map.Pair(original, clone);
    map.Pair(original.transform_, clone.transform_);
    for (const auto& component : original.components_) map.Reserve(*component);
    for (const Transform* child : original.transform_.children_) CloneObjects(child->object(), &clone.transform_, map);
    return clone;
}

void Lifecycle::CloneComponents(const SceneObject& original, SceneObject& clone, const CloneMap& map) {
    for (const auto& component : original.components_) {
        std::unique_ptr<Component> copy;
        {
            // Remapping covers the copying alone. The block ends before Attach, whose own Refs
            // must not be redirected.
            const CloneMap::Active remapping(map);
            copy.reset(component->copy_(*component));
        }
        // The copy function is handed on so that the clone can itself be cloned.
        Attach(clone, std::move(copy), component->copy_);
    }
    // Children are matched by index, which holds because CloneObjects created them in the
    // original's order.
    for (int i = 0; i < original.transform_.ChildCount(); ++i)
        CloneComponents(original.transform_.Child(i).object(), clone.transform_.Child(i).object(), map);
}

// Runs build with waking put off, then wakes what was queued once the outermost call ends. An
// exception from build is held until the depth is restored and the queued components are woken,
// and is then rethrown.
void Lifecycle::Assemble(const std::function<void()>& build) {
    State& state = TheState();
    std::exception_ptr error;
    ++state.assemblyDepth;
    try {
        build();
    } catch (...) {
        error = std::current_exception();
    }
    if (--state.assemblyDepth == 0) {
        // The list is taken out first, so hooks that assemble something themselves fill a fresh
        // one.
        auto assembled = std::exchange(state.awaitingAssembly, {});
        // A stable sort keeps the queued order among equals: execution orders 0, -5, 0 wake the -5
        // first, then the two zeros as they were queued.
        std::ranges::stable_sort(assembled, {},
                                 [](const Ref<Component>& component) { return component->ExecutionOrder(); });
        for (const Ref<Component>& component : assembled) Wake(*component);
    }
    if (error) std::rethrow_exception(error);
}

std::vector<Transform*>& Lifecycle::Siblings(const Transform& child) {
    return child.parent_ ? child.parent_->children_ : child.object().scene_->roots_;
}

// parent_ and scene_ are set first because Siblings uses them to choose the list. Only a root
// carries a scene_; a child's is null.
void Lifecycle::Link(Transform& child, Transform* parent, Scene& scene) {
    child.parent_ = parent;
    child.object().scene_ = parent ? nullptr : &scene;
    Siblings(child).push_back(&child);
    if (parent) parent->MayBeHeard();
    if (parent) Notify(parent->object(), "OnChildrenChanged", [](Component& c) { c.OnChildrenChanged(); });
}

// Leaves parent_ pointing at the old parent, so the caller must follow with Link or Delete.
void Lifecycle::Unlink(Transform& child) {
    std::erase(Siblings(child), &child);
    if (child.parent_)
        Notify(child.parent_->object(), "OnChildrenChanged", [](Component& c) { c.OnChildrenChanged(); });
}

void Lifecycle::Reparent(Transform& child, Transform* parent, Scene& scene) {
    // Must be noted before Link overwrites parent_. With the same parent the child merely moves to
    // the end of its siblings. Two null parents also count as the same, so a root changing scene
    // gets no OnParentChanged.
    const bool sameParent = child.parent_ == parent;
    Unlink(child);
    Link(child, parent, scene);
    if (sameParent) return;
    child.Moved(child);
    for (const Ref<Component>& component : ComponentsBelow(child.object()))
        if (component->created_) Faults::Guard("OnParentChanged", component, [&] { component->OnParentChanged(); });
    // The new parent may differ in activity from the old one.
    RefreshActivity(child.object());
}

void Lifecycle::Reorder(Transform& child, int index) {
    auto& siblings = Siblings(child);
    // The index is the final position, clamped to the list. Moving A to 2 in [A, B, C] first
    // leaves [B, C], then gives [B, C, A]; an index of 10 would do the same.
    index = Clamp(index, 0, int(siblings.size()) - 1);
    if (siblings[index] == &child) return;
    std::erase(siblings, &child);
    siblings.insert(siblings.begin() + index, &child);
    if (child.parent_)
        Notify(child.parent_->object(), "OnChildrenChanged", [](Component& c) { c.OnChildrenChanged(); });
}

// Switching on and off

void Lifecycle::SetActive(SceneObject& object, bool active) {
    // During DestroyDoomed a doomed object cannot be switched back on, which would wake components
    // that are being retired.
    if (object.activeSelf_ == active || (active && object.doomed_ && TheState().destroying)) return;
    object.activeSelf_ = active;
    RefreshActivity(object);
    if (Transform* parent = object.transform_.parent_)
        Notify(parent->object(), "OnChildrenChanged", [](Component& c) { c.OnChildrenChanged(); });
}

void Lifecycle::RefreshActivity(SceneObject& root) {
    const Transform* parent = root.transform_.parent_;
    const bool active = root.activeSelf_ && (!parent || parent->object().activeInHierarchy_);
    if (active == root.activeInHierarchy_) return;

    std::vector<Ref<Component>> affected;
    // Flags are updated for all visited objects before any hook runs, so hooks see a consistent
    // subtree. A descendant that is switched off itself stays inactive either way and can be
    // skipped.
    root.Visit(Inactive::Skip, [&](SceneObject& object) {
        object.activeInHierarchy_ = active;
        for (const auto& component : object.components_) affected.emplace_back(*component);
        return true;
    });
    if (active) {
        // Going through Assemble sorts the wakes by execution order, or leaves them to an outer
        // Assemble that is still building.
        Assemble([&] { std::ranges::copy(affected, std::back_inserter(TheState().awaitingAssembly)); });
        return;
    }
    for (const Ref<Component>& component : affected) {
        // An earlier hook may have switched it on again.
        if (component->object().activeInHierarchy_) continue;
        // Only routines started as whileActive end here. Disabling just the component goes through
        // SetEnabled, which leaves its routines running.
        if (component->ranRoutines_) StopActiveRoutines(component);
        Sleep(*component);
    }
}

void Lifecycle::SetEnabled(Component& component, bool enabled) {
    // Before Attach there is no object_, so only the flag changes and the later Wake reads it.
    if (std::exchange(component.enabled_, enabled) == enabled || !component.object_) return;
    if (!enabled) {
        Sleep(component);
    } else if (component.created_) {
        Wake(component);
    }
}

// Takes a component as far as its state allows. OnCreate needs only an active object and runs
// once, even for a disabled component; OnEnable also needs enabled_ and runs once for each time it
// goes live.
void Lifecycle::Wake(Component& component) {
    State& state = TheState();
    const SceneObject& object = component.object();
    if (!object.activeInHierarchy_ || (state.destroying && component.doomed_)) return;
    if (state.assemblyDepth > 0) {
        state.awaitingAssembly.emplace_back(component);
        return;
    }
    // The flag is set before the hook, so a Wake from inside OnCreate does not run it again.
    if (!std::exchange(component.created_, true)) {
        component.transform_->watched_ = true;
        component.transform_->MayBeHeard();
        Faults::Guard("OnCreate", component, [&] { component.OnCreate(); });
    }
    // Checked again because OnCreate may have disabled the component, switched off its object or
    // already brought it live.
    if (component.live_ || !component.enabled_ || !object.activeInHierarchy_) return;
    component.live_ = true;
    // Listed before OnEnable: if that hook disables the component, live_ is cleared and this entry
    // reads as null.
    state.newcomers.push_back({component, ++component.activation_, component.ExecutionOrder()});
    Faults::Guard("OnEnable", component, [&] { component.OnEnable(); });
}

void Lifecycle::Sleep(Component& component) {
    // Clearing live_ first pairs each OnDisable with one enabling and makes a repeated call do
    // nothing.
    if (std::exchange(component.live_, false)) Faults::Guard("OnDisable", component, [&] { component.OnDisable(); });
}

// The frame

void Lifecycle::StartNewcomers() {
    State& state = TheState();
    if (state.newcomers.empty()) return;
    // Components woken by a Start hook go into the new list and wait for the next call.
    auto newcomers = std::exchange(state.newcomers, {});
    std::ranges::stable_sort(newcomers, {}, &Subscriber::order);
    for (const Subscriber& newcomer : newcomers) {
        Component* component = newcomer.Current();
        // A component enabled again has started_ set already, so it skips Start but is still
        // admitted below. A doomed one that never started is not admitted.
        if (component && !Doomed(*component) && !std::exchange(component->started_, true))
            Faults::Guard("Start", component, [&] { component->Start(); });
    }

    const auto admit = [&](std::vector<Subscriber>& subscribers, std::uint8_t flag) {
        const auto veterans = std::ssize(subscribers);
        std::ranges::copy_if(newcomers, std::back_inserter(subscribers), [&](const Subscriber& newcomer) {
            // Asked again because a Start hook may have disabled this or another newcomer.
            const Component* component = newcomer.Current();
            return component && component->started_ && (component->wants_ & flag);
        });
        // Both halves are sorted and the merge is stable, so veterans precede newcomers of equal
        // order: [0, 10] and [0, 5] become [0, 0, 5, 10], with the veteran's 0 first.
        std::ranges::inplace_merge(subscribers, subscribers.begin() + veterans, {}, &Subscriber::order);
    };
    admit(state.fixedUpdates, Component::kFixedUpdate);
    admit(state.updates, Component::kUpdate);
    admit(state.lateUpdates, Component::kLateUpdate);
}

void Lifecycle::Dispatch(std::vector<Subscriber>& subscribers, std::uint8_t flag, void (Component::*hook)(),
                         std::string_view name) {
    // Only StartNewcomers adds to the list, so it can be compacted while it is walked.
    auto kept = subscribers.begin();
    // Entries to keep are written back over the stale ones. With B disabled, [A, B, C] becomes [A,
    // C, C], and the erase below cuts the tail.
    for (const Subscriber& subscriber : subscribers) {
        Component* component = subscriber.Current();
        if (!component) continue;
        // A doomed component is no longer called but keeps its entry until it is retired.
        if (!Doomed(*component)) Faults::Guard(name, component, [&] { (component->*hook)(); });
        // Read after the hook, so a component whose bit was cleared meanwhile drops out. It can
        // return only through a new enabling.
        if (component->wants_ & flag) *kept++ = subscriber;
    }
    subscribers.erase(kept, subscribers.end());
}

void Lifecycle::FixedUpdate() {
    Dispatch(TheState().fixedUpdates, Component::kFixedUpdate, &Component::FixedUpdate, "FixedUpdate");
}
void Lifecycle::Update() {
    Dispatch(TheState().updates, Component::kUpdate, &Component::Update, "Update");
}
void Lifecycle::LateUpdate() {
    Dispatch(TheState().lateUpdates, Component::kLateUpdate, &Component::LateUpdate, "LateUpdate");
}

// Notices

bool Lifecycle::NotifyMoved(SceneObject& object, const Transform& origin) {
    bool wanted = false;
    Notify(object, "OnTransformChanged", [&](Component& component) {
        if (component.wants_ & Component::kTransformChanged) component.OnTransformChanged(origin);
        // Evaluated after the hook, so a component that loses interest during it no longer counts.
        wanted |= (component.wants_ & Component::kTransformChanged) != 0;
    });
    return wanted;
}

void Lifecycle::NotifyLayerChanged(SceneObject& object) {
    Notify(object, "OnLayerChanged", [](Component& c) { c.OnLayerChanged(); });
}
void Lifecycle::NotifyFocus(bool focused) {
    Broadcast("OnApplicationFocus", [=](Component& c) { c.OnApplicationFocus(focused); });
}
void Lifecycle::NotifyPause(bool paused) {
    Broadcast("OnApplicationPause", [=](Component& c) { c.OnApplicationPause(paused); });
}
void Lifecycle::NotifyQuit() {
    Broadcast("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

// Destruction

void Lifecycle::Doom(SceneObject& object) {
    if (!std::exchange(object.doomed_, true)) TheState().doomedObjects.emplace_back(object);
}

void Lifecycle::Doom(Component& component) {
    if (&component == component.transform_) throw std::logic_error("a transform goes only with its object");
    if (!std::exchange(component.doomed_, true)) TheState().doomedComponents.emplace_back(component);
}

bool Lifecycle::Doomed(const Component& component) {
    if (component.doomed_) return true;
    if (TheState().doomedObjects.empty()) return false;
    // Asked anew each time, because a child can still be taken out of a doomed object.
    for (const Transform* at = component.transform_; at; at = at->parent_)
        if (at->object().doomed_) return true;
    return false;
}

// The order is routines, OnDisable, OnDestroy. Clearing created_ makes a second call harmless, as
// when a component is doomed both by itself and with its object, and one never created gets no
// OnDestroy.
void Lifecycle::Retire(Component& component) {
    if (component.ranRoutines_) StopRoutines(component);
    Sleep(component);
    if (std::exchange(component.created_, false)) Faults::Guard("OnDestroy", component, [&] { component.OnDestroy(); });
}

void Lifecycle::DestroyDoomed() {
    State& state = TheState();
    state.destroying = true;
    // A destructor in the last round may have doomed something that was deleted straight afterwards.
    std::erase(state.doomedObjects, nullptr);
    std::erase(state.doomedComponents, nullptr);
    // Every hook runs before anything is deleted. Hooks may doom more, hence the indices.
    for (std::size_t objects = 0, components = 0;
         objects < state.doomedObjects.size() || components < state.doomedComponents.size();) {
        for (; components < state.doomedComponents.size(); ++components) Retire(*state.doomedComponents[components]);
        const std::size_t first = objects;
        // All objects of this round are switched off before any of them is retired, so their
        // OnDisable hooks precede the OnDestroy hooks below.
        for (; objects < state.doomedObjects.size(); ++objects) SetActive(*state.doomedObjects[objects], false);
        for (std::size_t i = first; i < objects; ++i) {
            for (const Ref<Component>& component : ComponentsBelow(*state.doomedObjects[i]))
                if (Doomed(*component)) Retire(*component);
        }
    }
    // Single components go before objects, since deleting an object first would take its
    // components along and leave these Refs empty.
    for (const Ref<Component>& component : std::exchange(state.doomedComponents, {})) {
        auto& owned = component->object().components_;
        const auto place = std::ranges::find(owned, component.Get(), &std::unique_ptr<Component>::get);
        // Taken out of the object's list before it is destroyed at the end of the turn, so its
        // destructor finds neither itself in the list nor a Ref that still resolves.
        const std::unique_ptr<Component> last = std::move(*place);
        owned.erase(place);
        last->Untrack();
    }
    for (const Ref<SceneObject>& object : std::exchange(state.doomedObjects, {})) {
        // A doomed child has already gone if its doomed parent was deleted earlier in this loop.
        if (!object) continue;
        Unlink(object->transform_);
        Delete(*object);
    }
    state.destroying = false;
}

void Lifecycle::Delete(SceneObject& object) {
    // Emptying children_ up front means the children need no Unlink, and so no OnChildrenChanged
    // reaches an object that is being deleted.
    for (Transform* child : std::exchange(object.transform_.children_, {})) Delete(child->object());
    while (!object.components_.empty()) {
        const std::unique_ptr<Component> last = std::move(object.components_.back());
        object.components_.pop_back();
        last->Untrack();
    }
    delete &object;
}

}  // namespace engine::detail
