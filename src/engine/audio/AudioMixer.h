#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A volume that several sources share. Groups nest: a sound passes through its group and all above it.
struct AudioGroup {
    std::string name;
    std::shared_ptr<const AudioGroup> parent;
    float decibels = 0.f;  ///< -80 and below is silence

    /// The factor on a sound's amplitude, with the parents'.
    float Gain() const;
};
using AudioGroupPtr = std::shared_ptr<AudioGroup>;

/// A tree of groups whose volumes are exposed under parameter names. Register one as an asset to share it.
class AudioMixer {
public:
    /// `parent` may belong to another mixer. An empty `parameter` exposes nothing.
    AudioGroupPtr AddGroup(std::string name, std::string parameter = {}, AudioGroupPtr parent = {});
    /// Throws for an unknown name.
    AudioGroupPtr Group(std::string_view name) const;

    /// False when no such parameter is exposed.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    std::map<std::string, AudioGroupPtr, std::less<>> groups_, parameters_;
};
using AudioMixerPtr = std::shared_ptr<AudioMixer>;

}  // namespace engine
