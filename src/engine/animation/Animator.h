#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Humanoid.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"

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
    /// The base layer's travel of the root bone over the ground is gathered for TakeRootMotion instead of being posed:
    /// the bone keeps its rest place across the ground and only rises and sinks.
    bool applyRootMotion = false;
    /// The bone whose travel is the root motion; the humanoid's hips when empty. Set before the first frame.
    std::string rootBone;

    struct RootMotion {
        Vec3 travel{0.f};     ///< in world axes
        float seconds = 0.f;  ///< of animation that it took
    };
    /// What the root bone travelled since the last call, while applyRootMotion held.
    RootMotion TakeRootMotion() { return std::exchange(rootMotion_, {}); }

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
    void Play(std::string_view state, float normalizedTime = 0.f, int layer = 0);
    void CrossFade(std::string_view state, float seconds, int layer = 0);
    /// The fade lasts this share of the length of the state faded to.
    void CrossFadeNormalized(std::string_view state, float normalizedDuration, int layer = 0);

    /// The state that is playing or being faded to; empty without a controller or such a layer.
    std::string_view CurrentState(int layer = 0) const;
    /// How many times the current state has run through.
    float NormalizedTime(int layer = 0) const;
    bool InTransition(int layer = 0) const { return Playing(layer).size() > 1; }
    /// Layer 0 is the base; the others count from 1 in the controller's order.
    int LayerCount() const { return int(playing_.size()); }
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const;

    /// The bone a humanoid map names, below the animator; empty without a map, or where the skeleton has no such bone.
    Ref<Transform> GetBoneTransform(HumanBone bone);
    void SetHumanoid(HumanoidMapPtr map);
    const HumanoidMapPtr& Humanoid() const { return humanoid_; }

    /// Raised in Phase::InverseKinematics with the layer, once the pose of the frame is in place; listeners may turn
    /// bones before the rig's constraints run.
    Signal<int> OnAnimatorIK;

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
    using Playing_ = std::vector<Playback>;

    void OnEnable() override;
    void OnDisable() override;

    const std::vector<AnimatorController::State>& StatesOf(int layer) const;
    const std::vector<AnimatorController::Transition>& TransitionsOf(int layer) const;
    const Playing_& Playing(int layer) const;

    void BindBones();
    int FindState(int layer, std::string_view name) const;
    void FadeTo(int layer, int state, float seconds);
    bool Holds(const AnimatorController::Condition& condition) const;
    void TakeTransition(int layer);
    Blend BlendOf(int layer, int state) const;
    /// Only the bones that `moves` marks, if given.
    void MixIn(const AnimationClip& clip, float time, float share, std::vector<Pose>& pose,
               const std::vector<bool>* moves);
    /// Into `pose`; false when the layer has nothing to play.
    bool PoseOf(int layer, std::vector<Pose>& pose);
    void ApplyPose();
    /// In the axes of the root bone's parent.
    Vec3 RootTravel(int layer, const std::vector<float>& before) const;
    const AnimationClip::Track* RootTrack(const AnimationClip& clip) const;

    AnimatorControllerPtr controller_;
    std::map<std::string, float, std::less<>> parameters_;
    std::vector<Playing_> playing_;  ///< one a layer
    std::vector<float> layerWeights_;
    std::vector<std::vector<bool>> layerMasks_;  ///< for every layer above the base and bone, whether it moves it
    HumanoidMapPtr humanoid_;
    std::map<HumanBone, Ref<Transform>> humanBones_;
    std::vector<Bone> bones_;
    /// For every clip and bone, the track that moves the bone, or null.
    std::map<const AnimationClip*, std::vector<const AnimationClip::Track*>> tracks_;
    std::vector<Pose> pose_, layerPose_;
    int rootIndex_ = -1;  ///< into bones_
    RootMotion rootMotion_;
};

}  // namespace engine
