/*
 * Keeps a distance along the path that moves forward with the car, and samples the path at two
 * further points whose lead grows with speed. Each physics step updates the progress, lets a
 * running reverse finish, refreshes the two points and only then calls the derived Drive.
 */
#include "vehicle/ai/PositioningAIControl.h"

#include "engine/core/Log.h"
#include "vehicle/body/CarController.h"

namespace Vantor {

using namespace engine;

namespace {

constexpr float kSampleStep = 0.5f;  ///< metres

}  // namespace

bool PositioningAIControl::TakeSeat() {
    if (!AIPath) AIPath = Vantor::AIPath::FirstPath;
    if (!AIPath || !AIPath->Usable()) {
        Log::Error("AIPath not found");
        return false;
    }
    // Has to precede the base TakeSeat, which fails without a config.
    if (!AIConfigAsset) AIConfigAsset = AIPath->AIConfigAsset;
    if (!AIConfigAsset) {
        Log::Error("AIConfig not found");
        return false;
    }
    FindStart();
    return BaseAIControl::TakeSeat();
}

void PositioningAIControl::FindStart() {
    float nearest = kInfinity;
    // Samples the whole path every half metre, since the car may start anywhere on it. On a tie
    // the earlier distance wins. Only the position is needed until the nearest place is known.
    for (float distance = 0.f; distance < AIPath->Length(); distance += kSampleStep) {
        const float gap = SqrLength(AIPath->GetRoutePosition(distance).Position - transform().Position());
        if (gap < nearest) nearest = gap, ProgressDistance = distance;
    }
    progressPoint_ = AIPath->GetRoutePoint(ProgressDistance);
}

void PositioningAIControl::UpdateProgress() {
    // Once round at most: a loop of two points has no place that is ahead of every car.
    const float lapAhead = ProgressDistance + AIPath->Length();
    // A negative dot product means the progress point lies behind the car. It advances until that
    // is no longer so, and does not move back when the car does. At the end of an open path the
    // direction is zero, so the loop stops there.
    while (Dot(progressPoint_.Position - transform().Position(), progressPoint_.Direction) < 0.f &&
           ProgressDistance < lapAhead) {
        ProgressDistance += std::max(Car()->CurrentSpeed() * Time::kFixedStep, kSampleStep);
        progressPoint_ = AIPath->GetRoutePoint(ProgressDistance);
    }
}

void PositioningAIControl::FixedUpdate() {
    if (!AIPath || Finished()) return Park();
    // Runs before the reversing check, so progress stays current during a reverse too.
    UpdateProgress();
    if (KeepReversing()) return;

    const BaseAIConfig& config = Config();
    const float speed = Car()->CurrentSpeed();
    // With an offset of 5 and a speed factor of 0.5, a car at 20 m/s aims 15 metres beyond its
    // progress.
    targetPoint_ =
        AIPath->GetRoutePoint(ProgressDistance + config.OffsetToTargetPoint + config.SpeedFactorToTargetPoint * speed);
    turnPredictionPoint_ = AIPath->GetRoutePoint(ProgressDistance + config.OffsetTurnPrediction +
                                                 config.SpeedFactorToTurnPrediction * speed);
    Drive();
}

}  // namespace Vantor
