/*
 * Runs the state machines of the enabled animators and turns them into bone poses. Each layer
 * holds a list of playbacks, oldest first, whose last entry is the current state; parameters set
 * by callers decide both its transitions and the blend inside a state. Advancing takes a
 * transition, moves times and fades on, gathers root travel and then mixes the clips into one
 * local pose a bone. Bones are bound to clip tracks when first needed, and that binding lasts
 * until the controller is replaced.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

using Test = AnimatorController::Condition::Test;

// The first call also registers the two frame systems, and the static flag keeps later calls from
// doing so again.
std::vector<Ref<Animator>>& Running() {
    static std::vector<Ref<Animator>> animators;
    [[maybe_unused]] static const bool scheduled = [] {
        Frame::AddSystem(Phase::Animation, [] {
            for (const Ref<Animator>& animator : animators)
                animator->Advance(animator->clock == Animator::Clock::Game ? Time::Delta() : Time::RealDelta());
        });
        Frame::AddSystem(Phase::InverseKinematics, [] {
            // A snapshot, since a listener may switch an animator off.
            const std::vector<Ref<Animator>> snapshot = animators;
            for (const Ref<Animator>& animator : snapshot)
                if (animator && animator->Controller())
                    for (int layer = 0; layer < animator->LayerCount(); ++layer) animator->OnAnimatorIK(layer);
        });
        return true;
    }();
    return animators;
}

// The pointer leads into the clip's own vector, so it must not outlive the clip. SetController
// therefore clears the bindings before it lets go of the controller.
const AnimationClip::Track* TrackFor(const AnimationClip& clip, const std::string& bone) {
    const auto track = std::ranges::find(clip.tracks, bone, &AnimationClip::Track::bone);
    return track == clip.tracks.end() ? nullptr : &*track;
}

/// How far the track's bone goes while its clip runs from one normalised time to another.
Vec3 Travel(const AnimationClip::Track& track, bool loop, float from, float to) {
    if (track.positions.size() < 2) return Vec3(0.f);
    const auto at = [&track](float phase) { return track.Sample(phase, {Vec3(0.f), kIdentity}).position; };
    if (!loop) return at(Clamp01(to)) - at(Clamp01(from));
    // Each whole number passed adds one full run of the clip. If the bone goes evenly from 0 to 2,
    // running from 0.75 to 1.25 gives 0.5 - 1.5 + 2 * 1 = 1, where the samples alone would show a
    // jump back.
    const float laps = std::floor(to) - std::floor(from);
    return at(to - std::floor(to)) - at(from - std::floor(from)) + (at(1.f) - at(0.f)) * laps;
}

}  // namespace

void Animator::OnEnable() {
    Running().emplace_back(this);
}

// Only the place in the list is given up. Playbacks, fades and parameters stay, so the animator
// goes on from the same times once enabled again.
void Animator::OnDisable() {
    std::erase(Running(), this);
}

void Animator::SetController(AnimatorControllerPtr controller) {
    // The old rest pose goes back first, because the next BindBones reads the rest pose from the
    // transforms and would otherwise take the last animated pose for it.
    for (const Bone& bone : bones_)
        if (bone.transform) bone.transform->SetLocalPose(bone.rest.position, bone.rest.rotation);
    bones_.clear();
    tracks_.clear();
    playing_.clear();
    layerWeights_.clear();
    layerMasks_.clear();
    rootIndex_ = -1;
    rootMotion_ = {};
    controller_ = std::move(controller);
    if (!controller_) return;
    // The base layer is not among the controller's layers, hence one more. LayerCount reads this
    // size, so it must be set before the loop below.
    playing_.resize(controller_->layers.size() + 1);
    layerWeights_.push_back(1.f);
    for (const AnimatorController::Layer& layer : controller_->layers) layerWeights_.push_back(layer.weight);
    // A default playback is the first state at time 0 and full weight. A layer without states
    // keeps an empty list, which the other methods skip.
    for (int layer = 0; layer < LayerCount(); ++layer)
        if (!StatesOf(layer).empty()) playing_[layer].emplace_back();
}

// Needs a controller and a valid layer; neither is checked here.
const std::vector<AnimatorController::State>& Animator::StatesOf(int layer) const {
    return layer == 0 ? controller_->states : controller_->layers[layer - 1].states;
}

const std::vector<AnimatorController::Transition>& Animator::TransitionsOf(int layer) const {
    return layer == 0 ? controller_->transitions : controller_->layers[layer - 1].transitions;
}

const Animator::Playing_& Animator::Playing(int layer) const {
    static const Playing_ none;
    return layer >= 0 && layer < LayerCount() ? playing_[layer] : none;
}

// The base layer is refused and stays at 1, since it is what the others are laid over. Weights set
// here last until the next SetController, which takes them from the controller again.
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer > 0 && layer < LayerCount()) layerWeights_[layer] = Clamp01(weight);
}

float Animator::LayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layerWeights_[layer] : 0.f;
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0.f : found->second;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto found = parameters_.find(name); found != parameters_.end()) {
        found->second = value;
    } else {
        parameters_.emplace(name, value);
    }
}

// Replaces the whole list, so running fades are dropped. The pose is applied even while cullWith
// is out of sight.
void Animator::Play(std::string_view state, float normalizedTime, int layer) {
    const int index = FindState(layer, state);
    if (index < 0) return;
    playing_[layer] = {{.state = index, .time = normalizedTime}};
    ApplyPose();
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
    if (const int index = FindState(layer, state); index >= 0) FadeTo(layer, index, seconds);
}

void Animator::CrossFadeNormalized(std::string_view state, float normalizedDuration, int layer) {
    const int index = FindState(layer, state);
    if (index < 0) return;
    const auto& motions = StatesOf(layer)[index].motions;
    // The first motion's clip stands for the whole state: a share of 0.25 with a 2 second clip
    // fades for 0.5 seconds. Without a clip the length is 0, which makes it a cut.
    const float length = motions.empty() || !motions.front().clip ? 0.f : motions.front().clip->length;
    FadeTo(layer, index, std::max(normalizedDuration, 0.f) * length);
}

std::string_view Animator::CurrentState(int layer) const {
    const Playing_& playing = Playing(layer);
    return playing.empty() ? std::string_view() : StatesOf(layer)[playing.back().state].name;
}

float Animator::NormalizedTime(int layer) const {
    const Playing_& playing = Playing(layer);
    return playing.empty() ? 0.f : playing.back().time;
}

void Animator::SetHumanoid(HumanoidMapPtr map) {
    humanoid_ = std::move(map);
    // The cached transforms were found through the names of the previous map.
    humanBones_.clear();
}

Ref<Transform> Animator::GetBoneTransform(HumanBone bone) {
    if (!humanoid_ || bone == HumanBone::kCount) return {};
    // A cached reference that has gone empty is searched for again. A miss is not cached, so
    // asking for a bone that is absent walks the hierarchy on every call.
    if (const auto found = humanBones_.find(bone); found != humanBones_.end() && found->second) return found->second;
    const std::string& name = (*humanoid_)[std::size_t(bone)];
    if (name.empty()) return {};
    Ref<Transform> transform;
    object().Visit(Inactive::Include, [&](SceneObject& node) {
        if (node.Name() == name) transform = node.transform();
        return !transform;
    });
    if (transform) humanBones_[bone] = transform;
    return transform;
}

void Animator::Advance(float seconds) {
    // Root motion reports the unscaled time, so that travel divided by seconds includes the effect
    // of speed: at speed 2 the travel doubles while the seconds stay the same.
    const float elapsed = seconds;
    seconds *= speed;
    if (!controller_ || seconds == 0.f) return;
    // The root's index is known only after binding. Left to ApplyPose at the end, binding would
    // come too late and the first step's travel would be lost.
    if (applyRootMotion && tracks_.empty()) BindBones();
    std::vector<float> before;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        Playing_& playing = playing_[layer];
        if (playing.empty()) continue;
        // Comes before the times are noted, because a transition may add or clear playbacks and
        // RootTravel matches `before` to the list by index.
        TakeTransition(layer);
        const bool rooted = layer == 0 && applyRootMotion && rootIndex_ >= 0;
        if (rooted) std::ranges::transform(playing, std::back_inserter(before), &Playback::time);
        for (Playback& playback : playing) {
            // Both motions share one normalised time, which keeps them in step. Clips of 2 and 1
            // seconds mixed half and half advance at 0.75 runs a second. The time is not wrapped
            // here, since Travel and exit times need the whole runs.
            const Blend blend = BlendOf(layer, playback.state);
            // Rates are blended rather than lengths, so that a long idle does not slow the first steps of a walk to
            // a crawl.
            if (blend.first)
                playback.time += seconds * Lerp(1.f / blend.first->length, 1.f / blend.second->length, blend.amount);
            // Only FadeTo creates a playback below full weight, and only for a fade longer than 0,
            // so the division has a divisor.
            if (playback.weight < 1.f) playback.weight = Clamp01(playback.weight + seconds / playback.fadeSeconds);
        }
        // Must run before finished playbacks are erased below, while the indices still match
        // `before`. The travel is in the parent's axes and is turned into world axes here.
        if (const Ref<Transform>& root = rooted ? bones_[rootIndex_].transform : Ref<Transform>()) {
            const Vec3 travel = RootTravel(layer, before);
            const Ref<Transform> parent = root->Parent();
            rootMotion_.travel += parent ? parent->TransformVector(travel) : travel;
            rootMotion_.seconds += elapsed;
        }
        while (playing.size() > 1 && playing[1].weight >= 1.f) playing.erase(playing.begin());
    }
    // Times, transitions and root travel are already up to date, so a culled animator shows the
    // right moment when it is seen again.
    if (!cullWith || cullWith->IsVisible()) ApplyPose();
}

int Animator::FindState(int layer, std::string_view name) const {
    if (controller_ && layer >= 0 && layer < LayerCount()) {
        const auto& states = StatesOf(layer);
        const auto found = std::ranges::find(states, name, &AnimatorController::State::name);
        if (found != states.end()) return int(found - states.begin());
    }
    Log::Warning("The animator of {} has no state \"{}\" on layer {}", object().Path(), name, layer);
    return -1;
}

void Animator::FadeTo(int layer, int state, float seconds) {
    Playing_& playing = playing_[layer];
    if (seconds <= 0.f) playing.clear();
    // The new entry is built before it is added, so empty() still speaks of the old list: after a
    // cut, or on an idle layer, the state starts at full weight.
    playing.push_back({.state = state, .weight = playing.empty() ? 1.f : 0.f, .fadeSeconds = seconds});
}

bool Animator::Holds(const AnimatorController::Condition& condition) const {
    const float value = GetFloat(condition.parameter);
    switch (condition.test) {
        case Test::IsFalse: return value == 0.f;
        case Test::Greater: return value > condition.value;
        case Test::Less: return value < condition.value;
        // Triggers are tested like a plain true here; TakeTransition is what resets them.
        default: return value != 0.f;
    }
}

void Animator::TakeTransition(int layer) {
    const std::string_view current = CurrentState(layer);
    for (const AnimatorController::Transition& transition : TransitionsOf(layer)) {
        // An empty `from` matches any state except the target itself, which would otherwise
        // restart for as long as the conditions hold. The first transition in the list that passes
        // wins.
        if (transition.from.empty() ? transition.to == current : transition.from != current) continue;
        // The time is counted in runs and not wrapped, so an exit time of 0.9 holds from 0.9
        // onwards, at 1.3 as well.
        if (transition.exitTime && NormalizedTime(layer) < *transition.exitTime) continue;
        if (!std::ranges::all_of(transition.conditions, [this](const auto& condition) { return Holds(condition); }))
            continue;

        // Reset only once the whole transition passes, so a trigger is not used up by one whose
        // other conditions fail.
        for (const AnimatorController::Condition& condition : transition.conditions)
            if (condition.test == Test::Trigger) SetFloat(condition.parameter, 0.f);
        CrossFade(transition.to, transition.fadeSeconds, layer);
        return;
    }
}

// Relies on thresholds in ascending order. With thresholds 0, 2 and 6, a value of 3 picks the
// second and third motions with an amount of 0.25. A state without motions gives null clips, so
// callers test `first`.
Animator::Blend Animator::BlendOf(int layer, int state) const {
    const auto& [name, motions, parameter] = StatesOf(layer)[state];
    if (motions.empty()) return {};
    const float value = GetFloat(parameter);
    std::size_t below = 0;
    while (below + 1 < motions.size() && value >= motions[below + 1].threshold) ++below;
    const auto& first = motions[below];
    const auto& second = motions[std::min(below + 1, motions.size() - 1)];
    return {first.clip.get(), second.clip.get(), InverseLerp(first.threshold, second.threshold, value)};
}

const AnimationClip::Track* Animator::RootTrack(const AnimationClip& clip) const {
    const auto tracks = tracks_.find(&clip);
    return rootIndex_ < 0 || tracks == tracks_.end() ? nullptr : tracks->second[rootIndex_];
}

Vec3 Animator::RootTravel(int layer, const std::vector<float>& before) const {
    // Weighed as the pose is: the newest fade over all that came before it, a blend by its amount.
    const Playing_& playing = playing_[layer];
    Vec3 sum(0.f);
    float gathered = 0.f, unclaimed = 1.f;
    for (std::size_t i = playing.size(); i-- > 0;) {
        const Playback& playback = playing[i];
        const float weight = unclaimed * playback.weight;
        unclaimed -= weight;
        const Blend blend = BlendOf(layer, playback.state);
        if (!blend.first || weight <= 0.f) continue;
        for (const auto& [clip, share] : {std::pair{blend.first, 1.f - blend.amount}, {blend.second, blend.amount}}) {
            if (share <= 0.f) continue;
            // Counted even when the clip has no root track, so that it weighs in as standing
            // still: an idle mixed half and half with a walk that travels 2 gives 1.
            gathered += weight * share;
            if (const AnimationClip::Track* track = RootTrack(*clip))
                sum += Travel(*track, clip->loop, before[i], playback.time) * (weight * share);
        }
    }
    // States without motions are left out of `gathered`, so the remaining ones are scaled up to a
    // full share, as in PoseOf.
    return gathered > 0.f ? sum / gathered : sum;
}

void Animator::BindBones() {
    // Naming the key is enough to create an empty entry, so a clip used by several states is bound
    // once.
    for (int layer = 0; layer < LayerCount(); ++layer)
        for (const AnimatorController::State& state : StatesOf(layer))
            for (const AnimatorController::Motion& motion : state.motions) tracks_[motion.clip.get()];

    // A node counts as a bone if at least one clip moves it. Every clip then gets an entry for it,
    // null where it has no track, so that all these lists share the index of bones_.
    object().Visit(Inactive::Include, [this](SceneObject& node) {
        if (std::ranges::none_of(tracks_, [&](const auto& entry) { return TrackFor(*entry.first, node.Name()); }))
            return true;
        Transform& bone = node.transform();
        bones_.push_back({bone, {bone.LocalPosition(), bone.LocalRotation()}});
        for (auto& [clip, tracks] : tracks_) tracks.push_back(TrackFor(*clip, node.Name()));
        return true;
    });
    pose_.resize(bones_.size());
    layerPose_.resize(bones_.size());
    // Read only while binding: a later change of rootBone or of the humanoid map takes effect
    // after the next SetController.
    const std::string root = !rootBone.empty() ? rootBone
                             : humanoid_       ? (*humanoid_)[std::size_t(HumanBone::Hips)]
                                               : std::string();
    const auto found = std::ranges::find_if(
        bones_, [&](const Bone& bone) { return !root.empty() && bone.transform->object().Name() == root; });
    rootIndex_ = found == bones_.end() ? -1 : int(found - bones_.begin());
    for (const AnimatorController::Layer& layer : controller_->layers) {
        // An empty mask lets the layer move every bone. Otherwise only the bones named are moved;
        // their children are not included.
        std::vector<bool>& moves = layerMasks_.emplace_back(bones_.size(), layer.mask.empty());
        for (std::size_t i = 0; i < bones_.size(); ++i)
            if (std::ranges::find(layer.mask, bones_[i].transform->object().Name()) != layer.mask.end())
                moves[i] = true;
    }
}

void Animator::MixIn(const AnimationClip& clip, float time, float share, std::vector<Pose>& pose,
                     const std::vector<bool>* moves) {
    // A looping clip at 2.25 is read at 0.25. Other clips pass their time on as it is, and
    // sampling clamps it, which holds the last pose.
    const float phase = clip.loop ? Repeat(time, 1.f) : time;
    const auto& tracks = tracks_.at(&clip);
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        if (moves && !(*moves)[i]) continue;
        // A bone that this clip does not move is drawn towards its rest pose, not left as another
        // clip put it.
        const Pose sample = tracks[i] ? tracks[i]->Sample(phase, bones_[i].rest) : bones_[i].rest;
        Pose& mixed = pose[i];
        // The first clip added has a share of 1 and overwrites what the buffer held from an
        // earlier use, which is why the buffer is never cleared.
        mixed = share >= 1.f
                    ? sample
                    : Pose{Lerp(mixed.position, sample.position, share), Lerp(mixed.rotation, sample.rotation, share)};
    }
}

bool Animator::PoseOf(int layer, std::vector<Pose>& pose) {
    // A running average: each clip takes its share of the weight gathered so far. A layer above the base is only
    // read for the bones that its mask lets it move.
    float gathered = 0.f;
    const std::vector<bool>* moves = layer > 0 ? &layerMasks_[layer - 1] : nullptr;
    // Weights of 0.5, 0.3 and 0.2 are mixed in with shares of 1, 0.375 and 0.2, which leaves each
    // clip with just its own weight in the result.
    const auto add = [&](const AnimationClip& clip, float time, float weight) {
        if (weight <= 0.f) return;
        gathered += weight;
        MixIn(clip, time, weight / gathered, pose, moves);
    };
    float unclaimed = 1.f;
    const Playing_& playing = playing_[layer];
    // Newest first, each taking its part of what is left. With A at 1, B at 0.5 and C at 0.2, C
    // gets 0.2, B 0.4 and A 0.4. A playback at full weight leaves nothing to older ones, so
    // Advance can drop them.
    for (auto playback = playing.rbegin(); playback != playing.rend(); ++playback) {
        const float weight = unclaimed * playback->weight;
        unclaimed -= weight;
        const Blend blend = BlendOf(layer, playback->state);
        if (!blend.first) continue;
        add(*blend.first, playback->time, weight * (1.f - blend.amount));
        add(*blend.second, playback->time, weight * blend.amount);
    }
    return gathered > 0.f;
}

void Animator::ApplyPose() {
    if (tracks_.empty()) BindBones();
    // Without a base pose there is nothing to lay the other layers over, so the bones stay as they
    // are.
    if (!PoseOf(0, pose_)) return;

    // Each layer is mixed over the result of those before it, so a later layer at weight 1
    // replaces them on the bones it moves.
    for (int layer = 1; layer < LayerCount(); ++layer) {
        const float weight = layerWeights_[layer];
        if (weight <= 0.f || !PoseOf(layer, layerPose_)) continue;
        const std::vector<bool>& moves = layerMasks_[layer - 1];
        for (std::size_t i = 0; i < bones_.size(); ++i)
            if (moves[i])
                pose_[i] = {Lerp(pose_[i].position, layerPose_[i].position, weight),
                            Lerp(pose_[i].rotation, layerPose_[i].rotation, weight)};
    }

    // Done after the layers, so that none of them can bring the travel back into the pose. The
    // height is left as animated.
    if (applyRootMotion && rootIndex_ >= 0) {
        // The object is carried as far as the root went; the root itself stays over it.
        const Vec3 rest = bones_[rootIndex_].rest.position;
        pose_[rootIndex_].position.x = rest.x;
        pose_[rootIndex_].position.z = rest.z;
    }
    // A bone whose transform is gone is skipped but keeps its entry, since the tracks and poses
    // are found by the same index.
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (Transform* bone = bones_[i].transform.Get()) bone->SetLocalPose(pose_[i].position, pose_[i].rotation);
}

}  // namespace engine
