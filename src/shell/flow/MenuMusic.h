#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"

namespace KorvelStudios {

/// Lets a scene switch stop the music that plays from this object.
class MenuMusic : public engine::Component {
public:
    static inline engine::Ref<MenuMusic> Instance;

    engine::Ref<engine::AudioSource> source;

    static void Stop() {
        if (Instance) Instance->source->Stop();
    }

private:
    void OnCreate() override {
        if (Instance) return;
        Instance = this;
        source = object().Get<engine::AudioSource>();
    }
};

}  // namespace KorvelStudios
