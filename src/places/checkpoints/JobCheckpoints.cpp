/*
 * Searches the registered checkpoints by type and distance. Each search takes a fresh
 * CheckpointSurvey, filters it into indices, and turns those back into checkpoints from the
 * registry. The random draw works on the list that such a search returns.
 */
#include "places/checkpoints/JobCheckpoints.h"

#include "engine/math/Random.h"

using namespace engine;

namespace KorvelStudios {

// A site matches when it shares at least one flag with `type`, so a type with no flags set finds
// nothing.
std::vector<int> CheckpointSurvey::OnArea(JobTypeCheckpoint type, Vec3 position, float minDistance,
                                          float maxDistance) const {
    std::vector<int> found;
    for (int i = 0; i < std::ssize(sites); ++i) {
        const float distance = Distance(sites[i].position, position);
        if (sites[i].types.Overlaps(type) && distance >= minDistance && distance <= maxDistance) found.push_back(i);
    }
    return found;
}

void JobCheckpoints::OnCreate() {
    // The first registry keeps the slot; another one created while it is held does not replace it.
    if (!Instance) Instance = this;
}

CheckpointSurvey JobCheckpoints::Survey() const {
    CheckpointSurvey survey;
    // Adds a site for every checkpoint, skipping none: GetCheckpointsOnArea relies on site i being
    // checkpoint i.
    for (const Ref<CheckpointJob>& checkpoint : checkpoints)
        survey.sites.push_back({checkpoint->WorldPosition(), checkpoint->jobTypeCheckpoint, checkpoint->colectPoint});
    return survey;
}

JobCheckpoints::List JobCheckpoints::GetCheckpointsByType(JobTypeCheckpoint type) const {
    // Distances from 0 to infinity let every site through, so the centre passed here does not
    // matter.
    return GetCheckpointsOnArea(type, kZero, 0.f, kInfinity);
}

JobCheckpoints::List JobCheckpoints::GetCheckpointsOnArea(JobTypeCheckpoint type, Vec3 position, float minDistance,
                                                          float maxDistance) const {
    List found;
    for (const int index : Survey().OnArea(type, position, minDistance, maxDistance))
        found.push_back(checkpoints[index]);
    return found;
}

JobCheckpoints::List JobCheckpoints::GetRandomCheckpointsOnArea(JobTypeCheckpoint type, Vec3 position,
                                                                float minDistance, float maxDistance, int count) const {
    constexpr int kDefaultCount = 10;
    List candidates = GetCheckpointsOnArea(type, position, minDistance, maxDistance);
    List drawn;
    // Stops at the count or when the candidates run out: asking for 5 of 3 returns 3, and a count
    // of 0 asks for 10.
    for (int left = count < 1 ? kDefaultCount : count; left > 0 && !candidates.empty(); --left) {
        const auto pick = candidates.begin() + Random::Shared().Range(0, int(candidates.size()));
        drawn.push_back(*pick);
        // Removing the pick prevents a second draw of the same one. `candidates` is a local list,
        // so the registry keeps its entry.
        candidates.erase(pick);
    }
    return drawn;
}

}  // namespace KorvelStudios
