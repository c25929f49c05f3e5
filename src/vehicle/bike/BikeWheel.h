#pragma once

#include "vehicle/body/Wheel.h"

namespace Vantor {

/// A wheel whose view only spins: the fork it hangs on steers it and follows the suspension.
class BikeWheel final : public Wheel {
public:
    void RestoreObject() override;
    void MoveObject(engine::Vec3 damageVelocity) override;

private:
    void Start() override { startLocalPos_ = WheelView->LocalPosition(); }
    void LateUpdate() override;

    engine::Vec3 startLocalPos_;
};

}  // namespace Vantor
