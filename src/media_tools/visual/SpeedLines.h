#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"

/// Lines that rush past the camera once it goes fast enough, in an endless cube round it, while the player's speed
/// effects are on.
class SpeedLines : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> ParticleSystem;
    engine::Ref<engine::Transform> camera;  ///< none: the main camera's
    float minSpeed = 22.f;                  ///< m/s
    float spawnDistance = 12.f;             ///< metres: half the cube's side
    float margin = 2.f;                     ///< metres beyond it before a line goes round
    float spawnWidth = 24.f;
    float PositionUpdateDelay = 0.25f;  ///< seconds between measurements of the speed
    float PositionUpdateTimeRemaining = 0.f;
    bool isInitialized = false;
    engine::Vec3 lastpos{};
    bool UpdateAtRuntime = false;
    float LinesSize = 0.1f;  ///< metres
    engine::Color LinesColor1 = engine::kWhite.WithAlpha(0.8f), LinesColor2 = engine::kWhite;
    int LinesCount = 60;
    float LinesStretching = 0.15f;  ///< seconds of travel

private:
    void Start() override;
    void LateUpdate() override;
    void ApplyLooks();
    void MeasureSpeed();
    void WrapRound();

    engine::Vec3 velocity_{};
    bool followMain_ = false;
};
