/*
 * Finds the shared sound asset on first use and looks up its interface clips by key. The asset is
 * indexed once when it is found, and later lookups go through that index.
 */
#include "shell/ui/SoundManager.h"

#include "engine/core/Assets.h"
#include "engine/core/SceneObject.h"

namespace KorvelStudios {

using namespace engine;

void SoundManager::SoundClass::Initialize() {
    cached_clips_key.clear();
    // For a duplicate key emplace keeps the first clip, which is also the one the linear search in
    // GetClip finds.
    for (std::size_t index = 0; index < clips.size(); ++index)
        if (!clips[index].key.empty()) cached_clips_key.emplace(clips[index].key, index);
}

AudioClipPtr SoundManager::SoundClass::GetClip(std::string_view key) const {
    // Without an index the list is searched directly. Once there is one, it holds positions in
    // `clips`, so changing that list calls for a new Initialize.
    if (cached_clips_key.empty()) {
        const auto found = std::ranges::find(clips, key, &SoundClip::key);
        return found == clips.end() ? nullptr : found->clip;
    }
    const auto found = cached_clips_key.find(key);
    return found == cached_clips_key.end() ? nullptr : clips[found->second].clip;
}

std::shared_ptr<SoundManager> SoundManager::instance() {
    // A failed search leaves the pointer null, so the next call searches again.
    if (!_instance && (_instance = Assets::Find<SoundManager>("SoundManager"))) _instance->Initialize();
    return _instance;
}

AudioClipPtr SoundManager::GetUISfxClip(std::string_view key) {
    return instance() ? _instance->uiSfx.GetClip(key) : nullptr;
}

AudioSource& SoundManager::CreateAudioSource(SceneObject& go) {
    return go.Add<AudioSource>();
}

}  // namespace KorvelStudios
