#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Tracked;

namespace detail {

/// Names a tracked object by its slot in a table. Slots are reused and ids are not, so a stale handle never matches.
struct Handle {
    std::uint64_t id = 0;
    std::uint32_t slot = 0;
    std::int32_t offset = 0;  ///< bytes from the Tracked to the class or interface that is referred to
};

struct Slot {
    std::uint64_t id = 0;
    Tracked* object = nullptr;
};

class CloneMap;
extern constinit Slot* slots;
/// Set while a subtree is cloned: every handle copied meanwhile is pointed at the clone of its target.
extern constinit thread_local const CloneMap* activeClone;

Handle Remapped(Handle handle);
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

inline Handle Copy(Handle handle) {
    return activeClone ? Remapped(handle) : handle;
}
inline Tracked* Resolve(Handle handle) {
    return slots[handle.slot].id == handle.id ? slots[handle.slot].object : nullptr;
}

}  // namespace detail

/// Base of everything that a Ref or an Owner can name: scene objects, components, and any plain class that wants to own
/// subscriptions or delayed calls. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked& original);
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    /// Unique for the life of the process.
    std::uint64_t Id() const { return handle_.id; }
    detail::Handle TrackingHandle() const { return handle_; }

protected:
    /// Empties every Ref to this object ahead of its deletion.
    void Untrack();

private:
    detail::Handle handle_;
};

/// A weak handle that reads as empty once its target is destroyed. Using an empty one throws.
/// T is a Tracked class or an interface that one implements; it may be incomplete where the Ref is only held.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (!target) return;
        const Tracked* tracked;
        if constexpr (std::is_base_of_v<Tracked, T>) {
            tracked = target;
        } else {
            tracked = &dynamic_cast<const Tracked&>(*target);
        }
        handle_ = tracked->TrackingHandle();
        handle_.offset = std::int32_t(reinterpret_cast<const char*>(target) - reinterpret_cast<const char*>(tracked));
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}
    Ref(const Ref& other) noexcept : handle_(detail::Copy(other.handle_)) {}
    Ref& operator=(const Ref&) = default;

    /// Null when empty.
    T* Get() const {
        Tracked* tracked = detail::Resolve(handle_);
        return tracked ? reinterpret_cast<T*>(reinterpret_cast<char*>(tracked) + handle_.offset) : nullptr;
    }
    T* operator->() const {
        T* target = Get();
        if (!target) detail::ThrowEmptyRef(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// The target as another of its types; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(detail::Resolve(handle_));
    }

    detail::Handle TrackingHandle() const { return handle_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    detail::Handle handle_;
};

/// Whose lifetime a subscription, tween, delayed call or request shares. Converts from `this`, a reference or a Ref.
class Owner {
public:
    Owner(const Tracked* owner) : handle_(owner ? owner->TrackingHandle() : detail::Handle{}) {}
    Owner(const Tracked& owner) : Owner(&owner) {}
    template <class T>
    Owner(const Ref<T>& owner) : handle_(owner.TrackingHandle()) {}

    /// For work that is meant to outlive every scene.
    static Owner Forever();

    bool Alive() const { return detail::Resolve(handle_) != nullptr; }
    const Tracked* Get() const { return detail::Resolve(handle_); }
    bool operator==(const Owner& other) const { return handle_.id == other.handle_.id; }

private:
    detail::Handle handle_;
};

/// Running state that a cloned component must not inherit: a copy starts from T{}. It also lets a component with
/// move-only members be cloned.
template <class T>
struct Transient {
    T value{};

    Transient() = default;
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) = delete;

    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
    T& operator*() { return value; }
    const T& operator*() const { return value; }
};

}  // namespace engine
