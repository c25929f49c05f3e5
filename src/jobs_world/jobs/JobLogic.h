#pragma once

#include "engine/core/Ref.h"

namespace KorvelStudios {

enum class JobState { None, Starting, InProgress, Finished, Fail, Canceled, Idle };

/// The manager of one kind of job. It belongs to a gameplay scene, and owns whatever its job has delayed.
class JobLogic : public engine::Tracked {
public:
    JobState state = JobState::None;

    virtual void OnStartJob() = 0;
    virtual void OnCompleteJob() = 0;
    virtual void OnFailJob() = 0;
    virtual void OnCancelJob() = 0;
    /// Every frame from the start of the job until its exit step.
    virtual void UpdateWhenWorking() = 0;
    /// Once a second, working or not.
    virtual void OnTick() = 0;

    /// Whether the job still reacts to the world.
    bool IsWorking() const { return state == JobState::InProgress || state == JobState::Finished; }
    /// A job ends once. From the moment its ending begins, it can be neither cancelled nor failed.
    bool IsEnding() const { return ending_ || state != JobState::InProgress; }
    void BeginEnding() { ending_ = true; }

protected:
    void Begin() {
        state = JobState::InProgress;
        ending_ = false;
    }

private:
    bool ending_ = false;
};

}  // namespace KorvelStudios
