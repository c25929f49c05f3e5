#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

enum class LoopType { Restart, Yoyo };

namespace detail {
struct TweenState;
}

/// A handle to an animation on real time, which therefore runs while the game is paused. A tween plays from the next
/// tween phase, reads its start value when its delay is over, ends exactly on its end value, and is dropped with its
/// target. Dropping the handle does not stop it, and every operation on a finished or empty handle does nothing.
class Tween {
public:
    Tween() = default;

    /// Calls `apply` with the eased progress. `begin` runs first, once; its argument is whether SetRelative was asked
    /// for.
    static Tween Custom(Owner target, float seconds, std::function<void(bool)> begin, std::function<void(float)> apply);

    /// Moves a float, vector or colour from what `get` gives at the start to `end`.
    template <class T, class Get, class Set>
    static Tween To(Owner target, Get get, Set set, T end, float seconds) {
        auto range = std::make_shared<std::pair<T, T>>();
        auto begin = [=](bool relative) { *range = {get(), relative ? get() + end : end}; };
        auto apply = [=](float t) { set(t == 1.f ? range->second : LerpUnclamped(range->first, range->second, t)); };
        return Custom(target, seconds, begin, apply);
    }
    static Tween Value(Owner target, float from, float to, float seconds, std::function<void(float)> set);

    /// For anything with Alpha() and SetAlpha(): canvas groups and graphics.
    template <class T>
    static Tween Fade(Ref<T> target, float alpha, float seconds) {
        return To(
            target, [target] { return target->Alpha(); }, [target](float a) { target->SetAlpha(a); }, alpha, seconds);
    }

    static Tween Move(Ref<Transform> target, Vec3 position, float seconds);
    static Tween LocalMove(Ref<Transform> target, Vec3 position, float seconds);
    static Tween LocalMoveX(Ref<Transform> target, float x, float seconds);
    static Tween LocalMoveY(Ref<Transform> target, float y, float seconds);
    static Tween Scale(Ref<Transform> target, Vec3 scale, float seconds);
    static Tween Scale(Ref<Transform> target, float scale, float seconds) {
        return Scale(target, Vec3(scale), seconds);
    }
    /// The shortest way to a rotation.
    static Tween Rotate(Ref<Transform> target, Quat rotation, float seconds);
    static Tween LocalRotate(Ref<Transform> target, Quat rotation, float seconds);
    /// The shortest way to a local angle about x.
    static Tween RotateX(Ref<Transform> target, float angle, float seconds);
    /// Turns by these angles about the object's own axes, whole turns included.
    static Tween Spin(Ref<Transform> target, Vec3 angles, float seconds);
    /// From where the object is through the world points, at an even speed.
    static Tween Path(Ref<Transform> target, std::vector<Vec3> points, float seconds);

    static Tween Delay(Owner owner, float seconds, std::function<void()> action);

    /// An empty timeline. Tweens put into it are played by it and no longer found by their target.
    static Tween Sequence(Owner owner);
    Tween Append(Tween tween) const;
    /// Starts together with what was appended last.
    Tween Join(Tween tween) const;
    Tween Insert(float at, Tween tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> action) const;
    Tween InsertCallback(float at, std::function<void()> action) const;

    /// OutQuad unless set. Sequences are always linear.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// -1 loops without end.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The end value is added to the start value.
    Tween SetRelative() const;
    Tween OnStart(std::function<void()> action) const;
    Tween OnUpdate(std::function<void()> action) const;
    /// After every loop.
    Tween OnStepComplete(std::function<void()> action) const;
    Tween OnComplete(std::function<void()> action) const;

    /// Neither finished nor killed.
    bool Active() const;
    /// Stops it where it is, without callbacks.
    void Kill() const;
    /// Jumps to the end, with callbacks. An endless tween has none and goes on.
    void Complete() const;
    void Pause() const;
    void Resume() const;

    static bool IsTweening(Owner target);
    static void KillAll(Owner target);
    static void CompleteAll(Owner target);
    static void PauseAll(Owner target);
    static void ResumeAll(Owner target);

    /// Waits until it is no longer active.
    Wait operator co_await() const;

private:
    explicit Tween(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    std::weak_ptr<detail::TweenState> state_;
};

}  // namespace engine
