/*
 * Keeps named groups and the parameters that set their volumes; both maps share the same group
 * objects, so SetFloat is heard wherever the group is used.
 */
#include "engine/audio/AudioMixer.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace engine {

float AudioGroup::Gain() const {
    constexpr float kSilence = -80.f;
    if (decibels <= kSilence) return 0.f;
    return std::pow(10.f, decibels / 20.f) * (parent ? parent->Gain() : 1.f);
}

AudioGroupPtr AudioMixer::AddGroup(std::string name, std::string parameter, AudioGroupPtr parent) {
    auto group = std::make_shared<AudioGroup>(AudioGroup{name, std::move(parent)});
    if (!parameter.empty()) parameters_[std::move(parameter)] = group;
    // The name was copied into the group above, so it can be moved here. A repeated name replaces
    // the entry, while holders keep the old group.
    return groups_[std::move(name)] = group;
}

AudioGroupPtr AudioMixer::Group(std::string_view name) const {
    const auto found = groups_.find(name);
    if (found == groups_.end()) throw std::invalid_argument(fmt::format("The mixer has no group \"{}\"", name));
    return found->second;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const auto found = parameters_.find(parameter);
    if (found == parameters_.end()) return false;
    found->second->decibels = decibels;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const auto found = parameters_.find(parameter);
    return found == parameters_.end() ? std::nullopt : std::optional(found->second->decibels);
}

}  // namespace engine
