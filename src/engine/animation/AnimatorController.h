#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// A state machine over clips. It holds no running state, so any number of animators share one.
struct AnimatorController {
    struct Motion {
        AnimationClipPtr clip;
        float threshold = 0.f;  ///< the value of the blend parameter at which this clip plays alone
    };

    /// One clip, or a row of them blended by a parameter. Blended clips run in step, so that strides line up.
    struct State {
        std::string name;
        std::vector<Motion> motions;  ///< in order of threshold
        std::string blendParameter = {};
    };

    struct Condition {
        enum class Test { IsTrue, IsFalse, Greater, Less, Trigger };

        std::string parameter;
        Test test = Test::IsTrue;
        float value = 0.f;
    };

    struct Transition {
        std::string from;  ///< empty for any other state
        std::string to;
        std::vector<Condition> conditions;  ///< all must hold
        float fadeSeconds = 0.2f;
        std::optional<float> exitTime = {};  ///< not before this many runs of the state
    };

    /// A state machine of its own over the base one. Where it has a say it overrides the base pose, by its weight.
    struct Layer {
        std::string name;
        std::vector<State> states;  ///< the first is where it starts
        std::vector<Transition> transitions = {};
        std::vector<std::string> mask = {};  ///< the bones it moves, by name; empty for all of them
        float weight = 1.f;
    };

    std::vector<State> states;            ///< the first is where an animator starts
    std::vector<Transition> transitions;  ///< the first that applies is taken
    std::vector<Layer> layers = {};       ///< layer 0 is the base above; these are 1, 2, ...
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
