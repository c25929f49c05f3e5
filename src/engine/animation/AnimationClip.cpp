/*
 * Reads one track's pose at a phase by mixing the two nearest samples, positions and rotations
 * each on their own.
 */
#include "engine/animation/AnimationClip.h"

namespace engine {

namespace {

template <class T>
T Interpolate(const std::vector<T>& samples, float phase, T whenEmpty) {
    if (samples.empty()) return whenEmpty;
    const std::size_t last = samples.size() - 1;
    const float at = Clamp01(phase) * float(last);
    const auto before = std::size_t(at);
    // Five samples at phase 0.6 give 2.4, so 40% of the way from sample 2 to 3. The last sample
    // has no follower to mix with.
    return before >= last ? samples[last] : Lerp(samples[before], samples[before + 1], at - float(before));
}

}  // namespace

Pose AnimationClip::Track::Sample(float phase, Pose rest) const {
    return {Interpolate(positions, phase, rest.position), Interpolate(rotations, phase, rest.rotation)};
}

}  // namespace engine
