#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Renderer;

/// Plays a controller on the transforms below its object, in Phase::Animation. The pose they have when the controller
/// is first played is their rest pose.
class Animator : public Component {
public:
    enum class Clock { Game, Real };

    Clock clock = Clock::Game;
    float speed = 1.f;
    /// While this renderer is out of every camera's sight the state machine runs on but no bone is posed.
    Ref<Renderer> cullWith;

    const AnimatorControllerPtr& Controller() const { return controller_; }
    /// Starts in its first state. Parameters are kept.
    void SetController(AnimatorControllerPtr controller);

    /// A parameter that was never set reads as 0 or false.
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0.f; }
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1.f); }

    /// Cuts to the state and poses the bones at once. An unknown state is logged and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0.f);
    void CrossFade(std::string_view state, float seconds);

    /// The state that is playing or being faded to; empty without a controller.
    std::string_view CurrentState() const;
    /// How many times the current state has run through.
    float NormalizedTime() const { return playing_.empty() ? 0.f : playing_.back().time; }
    bool InTransition() const { return playing_.size() > 1; }

    /// Moves time on and poses the bones. The frame calls it.
    void Advance(float seconds);

private:
    struct Bone {
        Ref<Transform> transform;
        Pose rest;
    };
    /// A state that still has a say in the pose. Each fades in over all that came before it.
    struct Playback {
        int state = 0;
        float time = 0.f;
        float weight = 1.f;
        float fadeSeconds = 0.f;
    };
    /// The two neighbouring motions of a state, and how much of the second is wanted.
    struct Blend {
        const AnimationClip* first;
        const AnimationClip* second;
        float amount;
    };

    void OnEnable() override;
    void OnDisable() override;

    void BindBones();
    int FindState(std::string_view name) const;
    void FadeTo(int state, float seconds);
    bool Holds(const AnimatorController::Condition& condition) const;
    void TakeTransition();
    Blend BlendOf(int state) const;
    void MixIn(const AnimationClip& clip, float time, float share);
    void ApplyPose();

    AnimatorControllerPtr controller_;
    std::map<std::string, float, std::less<>> parameters_;
    std::vector<Playback> playing_;
    std::vector<Bone> bones_;
    /// For every clip and bone, the track that moves the bone, or null.
    std::map<const AnimationClip*, std::vector<const AnimationClip::Track*>> tracks_;
    std::vector<Pose> pose_;
};

}  // namespace engine
