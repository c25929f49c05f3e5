#pragma once

#include "vehicle/ai/BaseAIControl.h"

namespace Vantor {

/// A driver that follows a path and knows how far along it is.
class PositioningAIControl : public BaseAIControl {
public:
    engine::Ref<Vantor::AIPath> AIPath;  ///< the first path unless set
    float ProgressDistance = 0.f;        ///< goes on counting from lap to lap

    const Vantor::AIPath::RoutePoint& ProgressPoint() const { return progressPoint_; }
    const Vantor::AIPath::RoutePoint& TargetPoint() const { return targetPoint_; }
    const Vantor::AIPath::RoutePoint& TurnPredictionPoint() const { return turnPredictionPoint_; }
    float SpeedLimit() const { return progressPoint_.SpeedLimit; }
    bool Finished() const { return AIPath && !AIPath->LoopedPath && ProgressDistance >= AIPath->Length(); }

protected:
    bool TakeSeat() override;
    /// One step of driving forwards, with the progress and both points ahead up to date.
    virtual void Drive() = 0;

private:
    void FixedUpdate() final;
    void FindStart();
    void UpdateProgress();

    Vantor::AIPath::RoutePoint progressPoint_, targetPoint_, turnPredictionPoint_;
};

}  // namespace Vantor
