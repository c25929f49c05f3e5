#pragma once

#include <vector>

#include "engine/core/SceneObject.h"

namespace KorvelStudios {

/// Decides how many traffic cars there may be: what the player's setting asks for, lowered inside some zones.
class KorvelTrafficManager final : public engine::Component {
public:
    static inline float currentDensity = -1.f;
    static inline int TrafficNumber = 0;
    static inline int TrafficLimit = -1;  ///< negative for none; outlives the scene

    static void SetTrafficDensity(float intensityFactor);
    static void SetTrafficLimit(int limit);
    static void RefreshTrafficDensity();

    /// The road or building under a position, or near that; else the position itself.
    static engine::Vec3 NearestRoadPoint(engine::Vec3 position);
    /// The way a traffic car would drive; empty when there is none.
    static std::vector<engine::Vec3> GetPathDestination(engine::Vec3 start, engine::Vec3 destination);

private:
    void Start() override;
    void Update() override;
    engine::Routine Initialize();

    bool initialized_ = false;
    float lapsedTime_ = 1.f;
};

}  // namespace KorvelStudios
