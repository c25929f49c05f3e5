#pragma once

#include "engine/core/SceneObject.h"

/// How AI drivers drive, in metres, seconds and degrees.
namespace Vantor {

struct BaseAIConfig {
    float MaxSpeed = 80.f, MinSpeed = 6.f;
    float SetSteerAngleMultiplayer = 2.f;  ///< gain from the angle off the nose to the steering
    /// The look-ahead to the point it steers at: a fixed part, and a part for each m/s.
    float OffsetToTargetPoint = 5.f, SpeedFactorToTargetPoint = 0.5f;
    /// Likewise to the point that sets its speed.
    float OffsetTurnPrediction = 11.f, SpeedFactorToTurnPrediction = 0.6f;
    float LookAngleSppedFactor = 30.f;  ///< with that point this far off the nose it slows to MinSpeed
    float ReverseWaitTime = 2.f;        ///< stuck for this long, it backs up
    float ReverseTime = 2.f;
    float BetweenReverseTimeForReset = 6.f;  ///< stuck again this soon, it gives up backing
};

struct RaceAIConfig {
    float Aggressiveness = 0.5f;  ///< 0..1: how little it slows for a car ahead
    float ObstacleHitDistance = 15.f;
    float HitPointHeight = 0.5f;
    float ChangeHorizontalOffsetSpeed = 3.f;
    float OffsetForMainHitPoints = 0.7f;        ///< how far outside the car the front rays start
    float OffsetForMainHitDirections = 0.8f;    ///< how much they slant inwards
    float OffsetForAdditionalHitPoints = 1.2f;  ///< how far outside the car the side rays run
    float MainHitDellayTime = 0.4f, AdditionalHitDellayTime = 0.6f;
};

struct DriftAIConfig {
    float ObstacleHitDistance = 15.f;
    float HitPointHeight = 0.5f;
    float HitDellayTime = 0.5f;
};

struct PursuitAIConfig {
    engine::LayerMask ObstacleHitMask = engine::MaskOf(0, 8, 10, 11, 12, 13, 15, 17);
    float HitPointHeight = 0.5f;
    float VisibilityArea = 150.f;
    float VisibilityAreaIgnoreObstacle = 30.f;  ///< this near, the target is seen through anything
    float HitDellayTime = 5.f;
};

/// A driver that is given an asset of another kind uses the defaults for its own part.
struct BaseAIConfigAsset {
    virtual ~BaseAIConfigAsset() = default;
    BaseAIConfig AIConfig;
};

struct RaceAIConfigAsset final : BaseAIConfigAsset {
    Vantor::RaceAIConfig RaceAIConfig;
};

struct DriftAIConfigAsset final : BaseAIConfigAsset {
    Vantor::DriftAIConfig DriftAIConfig;
};

struct PursuitAIConfigAsset final : BaseAIConfigAsset {
    Vantor::PursuitAIConfig PursuitAIConfig;
};

}  // namespace Vantor
