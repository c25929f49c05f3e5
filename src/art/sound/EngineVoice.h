#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace art {

/// The character of an engine, from assets/driving/engines.json, and the sounds that are made from it.
struct EngineVoice {
    std::string name;
    int cylinders = 4;
    float exhaust = 0.f;  ///< hertz
    float lope = 0.f, rasp = 0.f, clatter = 0.f;
    float horn = 0.f;  ///< hertz

    /// Throws for an unknown name.
    static const EngineVoice& Named(std::string_view name);
    static bool Exists(std::string_view name);

    /// The engine running steadily. `rpm` must be a multiple of 100, for the loop to hold whole cycles.
    engine::AudioClipPtr Running(int rpm, bool onLoad) const;
    engine::AudioClipPtr Starting() const;
    engine::AudioClipPtr Stopping() const;
    engine::AudioClipPtr Horn() const;
};

}  // namespace art
