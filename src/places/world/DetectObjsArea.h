#pragma once

#include "places/world/RepositionPlayer.h"

namespace KorvelStudios {

/// A designer's tool: move it about to see where a car that is reset there would go.
class DetectObjsArea final : public engine::Component {
public:
    float radius = 5.f, maxDistance = 10.f;
    int resolution = 10;
    engine::LayerMask mask = 0;

    // The last result.
    engine::Vec3 navPosition, SafePoint;
    int safeIndex = -1;

private:
    void Start() override;
    void Update() override;
    RepositionPlayer::Probe Probe() const { return {radius, maxDistance, resolution, mask}; }
    void DrawGizmos() const;
};

}  // namespace KorvelStudios
