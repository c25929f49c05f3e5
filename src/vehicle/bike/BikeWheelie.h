#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/Curve.h"

namespace Vantor {

class BikeController;

/// Lifts what is seen of a bike while the left Shift key is held. A high wheelie holds by itself at speed.
class BikeWheelie final : public engine::Component {
public:
    engine::Ref<engine::Transform> BikeBody;
    engine::Ref<BikeController> bc;
    engine::Curve bodyOffsetY, bodyOffsetZ;  ///< metres by how far the wheelie is, 0..1
    float maxWheelieAngle = 90.f;            ///< degrees about x
    float wheelieSpeed = 2.f;                ///< per second

    float wheelieAngle() const { return maxWheelieAngle * value_; }

private:
    void Update() override;

    float value_ = 0.f;
};

}  // namespace Vantor
