#pragma once

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace KorvelStudios {

/// Samples the player's vehicle during play: top speed, the longest stretches above 120 and 150 km/h, and the distance
/// driven. Finished stretches also go to the leaderboards.
class PlayerVehicleStatsGameplay : public engine::Component {
public:
    static constexpr float kSampleSeconds = 0.3f;  ///< game time
    static constexpr float kDistanceScale = 1.3f;
    static constexpr const char* kBoard120 = "tempo_120_km";
    static constexpr const char* kBoard150 = "tempo_150_km";

    engine::Vec3 lastPosition = engine::kZero;  ///< zero for none yet
    float lastTopSpeed = 0.f;                   ///< km/h
    float tempo_velocidade_120 = 0.f;           ///< seconds of the stretch under way
    float tempo_velocidade_150 = 0.f;
    float frametime = 0.f;
    bool HasModify = false;

private:
    void Start() override;
    void Update() override;
    void Sample();
    /// Closes a stretch once the speed is back under its threshold.
    void Stretch(float kmh, float threshold, float& running, std::string_view key, const char* board);
    engine::Routine SaveAuto();
};

}  // namespace KorvelStudios
