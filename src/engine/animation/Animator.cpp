#include "engine/animation/Animator.h"

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

using Test = AnimatorController::Condition::Test;

std::vector<Ref<Animator>>& Running() {
    static std::vector<Ref<Animator>> animators;
    [[maybe_unused]] static const bool scheduled = [] {
        Frame::AddSystem(Phase::Animation, [] {
            for (const Ref<Animator>& animator : animators)
                animator->Advance(animator->clock == Animator::Clock::Game ? Time::Delta() : Time::RealDelta());
        });
        return true;
    }();
    return animators;
}

const AnimationClip::Track* TrackFor(const AnimationClip& clip, const std::string& bone) {
    const auto track = std::ranges::find(clip.tracks, bone, &AnimationClip::Track::bone);
    return track == clip.tracks.end() ? nullptr : &*track;
}

}  // namespace

void Animator::OnEnable() {
    Running().emplace_back(this);
}

void Animator::OnDisable() {
    std::erase(Running(), this);
}

void Animator::SetController(AnimatorControllerPtr controller) {
    for (const Bone& bone : bones_)
        if (bone.transform) bone.transform->SetLocalPose(bone.rest.position, bone.rest.rotation);
    bones_.clear();
    tracks_.clear();
    playing_.clear();
    controller_ = std::move(controller);
    if (controller_ && !controller_->states.empty()) playing_.emplace_back();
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

void Animator::Play(std::string_view state, float normalizedTime) {
    const int index = FindState(state);
    if (index < 0) return;
    playing_ = {{.state = index, .time = normalizedTime}};
    ApplyPose();
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (const int index = FindState(state); index >= 0) FadeTo(index, seconds);
}

std::string_view Animator::CurrentState() const {
    return playing_.empty() ? std::string_view() : controller_->states[playing_.back().state].name;
}

void Animator::Advance(float seconds) {
    seconds *= speed;
    if (playing_.empty() || seconds == 0.f) return;
    TakeTransition();
    for (Playback& playback : playing_) {
        const Blend blend = BlendOf(playback.state);
        // Rates are blended rather than lengths, so that a long idle does not slow the first steps of a walk to a
        // crawl.
        if (blend.first)
            playback.time += seconds * Lerp(1.f / blend.first->length, 1.f / blend.second->length, blend.amount);
        if (playback.weight < 1.f) playback.weight = Clamp01(playback.weight + seconds / playback.fadeSeconds);
    }
    while (playing_.size() > 1 && playing_[1].weight >= 1.f) playing_.erase(playing_.begin());
    if (!cullWith || cullWith->IsVisible()) ApplyPose();
}

int Animator::FindState(std::string_view name) const {
    if (controller_) {
        const auto found = std::ranges::find(controller_->states, name, &AnimatorController::State::name);
        if (found != controller_->states.end()) return int(found - controller_->states.begin());
    }
    Log::Warning("The animator of {} has no state \"{}\"", object().Path(), name);
    return -1;
}

void Animator::FadeTo(int state, float seconds) {
    if (seconds <= 0.f) playing_.clear();
    playing_.push_back({.state = state, .weight = playing_.empty() ? 1.f : 0.f, .fadeSeconds = seconds});
}

bool Animator::Holds(const AnimatorController::Condition& condition) const {
    const float value = GetFloat(condition.parameter);
    switch (condition.test) {
        case Test::IsFalse: return value == 0.f;
        case Test::Greater: return value > condition.value;
        case Test::Less: return value < condition.value;
        default: return value != 0.f;
    }
}

void Animator::TakeTransition() {
    const std::string_view current = CurrentState();
    for (const AnimatorController::Transition& transition : controller_->transitions) {
        if (transition.from.empty() ? transition.to == current : transition.from != current) continue;
        if (transition.exitTime && NormalizedTime() < *transition.exitTime) continue;
        if (!std::ranges::all_of(transition.conditions, [this](const auto& condition) { return Holds(condition); }))
            continue;

        for (const AnimatorController::Condition& condition : transition.conditions)
            if (condition.test == Test::Trigger) SetFloat(condition.parameter, 0.f);
        CrossFade(transition.to, transition.fadeSeconds);
        return;
    }
}

Animator::Blend Animator::BlendOf(int state) const {
    const auto& [name, motions, parameter] = controller_->states[state];
    if (motions.empty()) return {};
    const float value = GetFloat(parameter);
    std::size_t below = 0;
    while (below + 1 < motions.size() && value >= motions[below + 1].threshold) ++below;
    const auto& first = motions[below];
    const auto& second = motions[std::min(below + 1, motions.size() - 1)];
    return {first.clip.get(), second.clip.get(), InverseLerp(first.threshold, second.threshold, value)};
}

void Animator::BindBones() {
    for (const AnimatorController::State& state : controller_->states)
        for (const AnimatorController::Motion& motion : state.motions) tracks_[motion.clip.get()];

    object().Visit(Inactive::Include, [this](SceneObject& node) {
        if (std::ranges::none_of(tracks_, [&](const auto& entry) { return TrackFor(*entry.first, node.Name()); }))
            return true;
        Transform& bone = node.transform();
        bones_.push_back({bone, {bone.LocalPosition(), bone.LocalRotation()}});
        for (auto& [clip, tracks] : tracks_) tracks.push_back(TrackFor(*clip, node.Name()));
        return true;
    });
    pose_.resize(bones_.size());
}

void Animator::MixIn(const AnimationClip& clip, float time, float share) {
    const float phase = clip.loop ? Repeat(time, 1.f) : time;
    const auto& tracks = tracks_.at(&clip);
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const Pose sample = tracks[i] ? tracks[i]->Sample(phase, bones_[i].rest) : bones_[i].rest;
        Pose& mixed = pose_[i];
        mixed = share >= 1.f
                    ? sample
                    : Pose{Lerp(mixed.position, sample.position, share), Lerp(mixed.rotation, sample.rotation, share)};
    }
}

void Animator::ApplyPose() {
    if (tracks_.empty()) BindBones();

    // A running average: each clip takes its share of the weight gathered so far.
    float gathered = 0.f;
    const auto add = [&](const AnimationClip& clip, float time, float weight) {
        if (weight <= 0.f) return;
        gathered += weight;
        MixIn(clip, time, weight / gathered);
    };
    float unclaimed = 1.f;
    for (auto playback = playing_.rbegin(); playback != playing_.rend(); ++playback) {
        const float weight = unclaimed * playback->weight;
        unclaimed -= weight;
        const Blend blend = BlendOf(playback->state);
        if (!blend.first) continue;
        add(*blend.first, playback->time, weight * (1.f - blend.amount));
        add(*blend.second, playback->time, weight * blend.amount);
    }
    if (gathered == 0.f) return;

    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (Transform* bone = bones_[i].transform.Get()) bone->SetLocalPose(pose_[i].position, pose_[i].rotation);
}

}  // namespace engine
