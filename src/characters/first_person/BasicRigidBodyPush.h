#pragma once

#include "engine/core/SceneObject.h"

namespace KorvelStudios {

/// Lets the first-person walker shove the loose bodies he walks into.
class BasicRigidBodyPush : public engine::Component {
public:
    engine::LayerMask pushLayers = 0;
    bool canPush = false;
    float strength = 1.1f;  ///< N·s for each contact

    void OnMoverHit(const engine::MoverHit& hit) override;
};

}  // namespace KorvelStudios
