#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace KorvelStudios {

/// The data asset "SoundManager": the interface's clips by key.
class SoundManager {
public:
    struct SoundClip {
        std::string name;
        std::string key;
        engine::AudioClipPtr clip;
    };

    struct SoundClass {
        std::vector<SoundClip> clips;
        std::map<std::string, std::size_t, std::less<>> cached_clips_key;

        void Initialize();
        /// Null for an unknown key.
        engine::AudioClipPtr GetClip(std::string_view key) const;
    };

    SoundClass uiSfx;

    /// Null while no such asset is registered.
    static std::shared_ptr<SoundManager> instance();
    void Initialize() { uiSfx.Initialize(); }
    static engine::AudioClipPtr GetUISfxClip(std::string_view key);
    static engine::AudioSource& CreateAudioSource(engine::SceneObject& go);

private:
    static inline std::shared_ptr<SoundManager> _instance;
};

}  // namespace KorvelStudios
