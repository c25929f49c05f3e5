/*
 * Places the axles at once or over several frames. Both ways end in Place, which stores the value
 * and moves both sides of each axle to match it.
 */
#include "player_vehicles/components/MoveAxle.h"

namespace KorvelStudios::Vehicles::Components {

using namespace engine;

void MoveAxle::MoveTo(float target, bool immediate) {
    // Ends a move still under way, or two routines would write the value in turn.
    move_.Stop();
    isMoving = !immediate;
    if (immediate) {
        Place(target);
    } else {
        move_ = Run(MoveSmoothly(target));
    }
}

void MoveAxle::Place(float newValue) {
    value = newValue;
    for (const Axle& axle : axles) {
        const Vec3 at = Lerp(axle.relaxedPosition, axle.compressedPosition, value);
        for (const Ref<Transform>& side : {axle.left, axle.right})
            side->SetLocalPosition({side->LocalPosition().x, at.y, at.z});
    }
}

Routine MoveAxle::MoveSmoothly(float target) {
    const float start = value;
    for (float elapsed = 0.f; elapsed < duration; elapsed += Time::Delta()) {
        Place(start + elapsed / duration * (target - start));
        co_await NextFrame();
    }
    // The loop stops short of the target, so the last Place lands on it exactly. With a duration
    // of 0 the loop is skipped and nothing is divided by it.
    isMoving = false;
    Place(target);
}

}  // namespace KorvelStudios::Vehicles::Components
