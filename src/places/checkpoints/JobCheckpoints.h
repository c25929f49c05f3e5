#pragma once

#include <vector>

#include "places/checkpoints/CheckpointJob.h"

namespace KorvelStudios {

/// A copy of where the checkpoints are and what they are for, which a worker can search while the scene goes on.
struct CheckpointSurvey {
    struct Site {
        engine::Vec3 position;
        JobTypeCheckpoint types;
        ColectPoint collects;
    };
    std::vector<Site> sites;  ///< in the registry's order

    /// The indices of the sites of that type within the distances, both included.
    std::vector<int> OnArea(JobTypeCheckpoint type, engine::Vec3 position, float minDistance, float maxDistance) const;
};

/// The scene's registry of checkpoints.
class JobCheckpoints : public engine::Component {
public:
    using List = std::vector<engine::Ref<CheckpointJob>>;

    static inline engine::Ref<JobCheckpoints> Instance;

    List checkpoints;  ///< in the order of their first frames

    CheckpointSurvey Survey() const;
    List GetCheckpointsByType(JobTypeCheckpoint type) const;
    List GetCheckpointsOnArea(JobTypeCheckpoint type, engine::Vec3 position, float minDistance,
                              float maxDistance) const;
    /// Up to `count` different ones (10 when it is below 1), in the order they were drawn.
    List GetRandomCheckpointsOnArea(JobTypeCheckpoint type, engine::Vec3 position, float minDistance, float maxDistance,
                                    int count) const;

private:
    void OnCreate() override;
};

}  // namespace KorvelStudios
