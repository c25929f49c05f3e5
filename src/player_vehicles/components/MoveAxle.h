/*
 * Declares a part that slides its axles between a relaxed and a compressed pose, with one number
 * for all of them. It starts relaxed, and each switch heads for the end given by OtherEnd.
 */
#pragma once

#include <vector>

#include "player_vehicles/components/VehicleComponent.h"

namespace KorvelStudios::Vehicles::Components {

/// Lifts axles between two poses.
class MoveAxle : public VehicleComponent, public IVehicleComponentDynamic {
public:
    struct Axle {
        engine::Ref<engine::Transform> left, right;
        engine::Vec3 relaxedPosition, compressedPosition;  ///< local; each side keeps its own x
    };
    std::vector<Axle> axles;
    float duration = 2.f;  ///< seconds
    float value = 0.f;     ///< 0 relaxed, 1 compressed
    bool isMoving = false;

    // True as soon as the axles leave the relaxed pose, so also on the way down until the value is
    // 0.
    bool isEnabled() const { return value > 0.f; }

    void Initialize() override { Reset(); }
    void Reset() { Place(0.f); }
    void Switch() { MoveTo(OtherEnd(), false); }
    void SwitchImmediate() { MoveTo(OtherEnd(), true); }
    void MoveTo(float target, bool immediate);

private:
    // Exactly 0 leads to 1 and everything else to 0: a switch at 0.4, halfway through a move, goes
    // back down.
    float OtherEnd() const { return value == 0.f ? 1.f : 0.f; }
    void Place(float newValue);
    engine::Routine MoveSmoothly(float target);

    engine::RoutineHandle move_;
};

}  // namespace KorvelStudios::Vehicles::Components
