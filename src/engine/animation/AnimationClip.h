#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// The motion of named bones, as local poses sampled at even intervals from the clip's start to its end.
struct AnimationClip {
    struct Track {
        std::string bone;  ///< the name of an object below the animator
        /// Either may be empty (the bone keeps its rest value) or hold one sample (a constant).
        std::vector<Quat> rotations;
        std::vector<Vec3> positions;

        /// `phase` runs from 0 to 1 over the clip.
        Pose Sample(float phase, Pose rest) const;
    };

    float length = 1.f;  ///< seconds
    bool loop = true;    ///< a looping clip ends on the sample it starts with
    std::vector<Track> tracks;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
