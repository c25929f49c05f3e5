#pragma once

#include "engine/math/Math.h"

namespace KorvelStudios {

/// Where the player left his own car. It outlives scenes but is never written to the profile.
struct PlayerCarState {
    engine::Vec3 lastPlayerCarPosition = engine::kZero;
    engine::Quat lastPlayerCarRotation = engine::kIdentity;
    bool playerInsideCarState = false;

    bool hasSavedPosition() const { return engine::SqrLength(lastPlayerCarPosition) >= 1e-10f; }
    void Reset() { *this = {}; }
};

}  // namespace KorvelStudios
