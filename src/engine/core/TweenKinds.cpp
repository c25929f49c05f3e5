/*
 * Builds the ready-made tweens, each from a `begin` that captures the start state and an `apply`
 * that writes the value for a given progress. These are separate closures, so what `begin` finds
 * reaches `apply` through shared storage. As `begin` waits for the delay, a move queued behind
 * another starts where that one left the object.
 */
#include "engine/core/Tween.h"

namespace engine {
namespace {

Tween OfVector(Ref<Transform> target, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 end,
               float seconds) {
    return Tween::To(
        target, [=] { return ((*target).*get)(); }, [=](Vec3 value) { ((*target).*set)(value); }, end, seconds);
}

// Reads the whole position afresh at each step and changes one axis, so an x and a y tween can run
// on one object together.
Tween AlongAxis(Ref<Transform> target, int axis, float end, float seconds) {
    const auto set = [=](float value) {
        Vec3 position = target->LocalPosition();
        position[axis] = value;
        target->SetLocalPosition(position);
    };
    return Tween::To(
        target, [=] { return target->LocalPosition()[axis]; }, set, end, seconds);
}

Tween OfRotation(Ref<Transform> target, Quat (Transform::*get)() const, void (Transform::*set)(Quat), Quat end,
                 float seconds) {
    const auto range = std::make_shared<std::pair<Quat, Quat>>();
    const auto begin = [=](bool relative) {
        // A relative end is multiplied on the right, so it turns about the object's own axes.
        const Quat start = ((*target).*get)();
        *range = {start, relative ? start * end : end};
    };
    // Not clamped, so that an ease may overshoot.
    const auto apply = [=](float t) {
        ((*target).*set)(t == 1.f ? range->second : glm::slerp(range->first, range->second, t));
    };
    return Tween::Custom(target, seconds, begin, apply);
}

// Measure must run once the points are complete and before At; distances[i] is then the length of
// the line up to points[i].
struct Polyline {
    std::vector<Vec3> points;
    std::vector<float> distances;

    void Measure() {
        distances = {0.f};
        for (std::size_t i = 1; i < points.size(); ++i)
            distances.push_back(distances.back() + Distance(points[i - 1], points[i]));
    }

    // Points at 0, 3 and 4 on a line give distances 0, 3 and 4; a share of 0.5 is a distance of 2,
    // two thirds along the first stretch. An overshooting ease stops at the ends.
    Vec3 At(float share) const {
        const float distance = Clamp01(share) * distances.back();
        // The first distance strictly greater, so the stretch found has a length to divide by even
        // among repeated points. As distances[0] is 0, `next` is at least 1.
        const std::size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
        if (next == points.size()) return points.back();
        return Lerp(points[next - 1], points[next], InverseLerp(distances[next - 1], distances[next], distance));
    }
};

}  // namespace

Tween Tween::Value(Owner target, float from, float to, float seconds, std::function<void(float)> set) {
    return To(
        target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Tween::Move(Ref<Transform> target, Vec3 position, float seconds) {
    return OfVector(target, &Transform::Position, &Transform::SetPosition, position, seconds);
}
Tween Tween::LocalMove(Ref<Transform> target, Vec3 position, float seconds) {
    return OfVector(target, &Transform::LocalPosition, &Transform::SetLocalPosition, position, seconds);
}
Tween Tween::LocalMoveX(Ref<Transform> target, float x, float seconds) {
    return AlongAxis(target, 0, x, seconds);
}
Tween Tween::LocalMoveY(Ref<Transform> target, float y, float seconds) {
    return AlongAxis(target, 1, y, seconds);
}
Tween Tween::Scale(Ref<Transform> target, Vec3 scale, float seconds) {
    return OfVector(target, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}
Tween Tween::Rotate(Ref<Transform> target, Quat rotation, float seconds) {
    return OfRotation(target, &Transform::Rotation, &Transform::SetRotation, rotation, seconds);
}
Tween Tween::LocalRotate(Ref<Transform> target, Quat rotation, float seconds) {
    return OfRotation(target, &Transform::LocalRotation, &Transform::SetLocalRotation, rotation, seconds);
}

Tween Tween::RotateX(Ref<Transform> target, float angle, float seconds) {
    // Read when the tween is made, not when it starts, so the end keeps the y and z of this
    // moment.
    const Vec3 angles = target->LocalEulerAngles();
    return LocalRotate(target, Euler(angle, angles.y, angles.z), seconds);
}

Tween Tween::Spin(Ref<Transform> target, Vec3 angles, float seconds) {
    const auto start = std::make_shared<Quat>();
    // Scales the angles instead of blending two rotations, which could not tell a whole turn from
    // none. Two turns at progress 0.25 stand at half a turn.
    return Custom(
        target, seconds, [=](bool) { *start = target->LocalRotation(); },
        [=](float t) { target->SetLocalRotation(*start * Euler(angles * t)); });
}

Tween Tween::Path(Ref<Transform> target, std::vector<Vec3> points, float seconds) {
    const auto path = std::make_shared<Polyline>(Polyline{std::move(points)});
    const auto begin = [=](bool) {
        // `begin` runs once, so the start is added once, however many loops follow. With no points
        // given, the object stays there.
        path->points.insert(path->points.begin(), target->Position());
        path->Measure();
    };
    return Custom(target, seconds, begin, [=](float t) { target->SetPosition(path->At(t)); });
}

}  // namespace engine
