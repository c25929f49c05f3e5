/*
 * Sets up the two mixers and finds their groups for the rest of the game. Each mixer is made on
 * the first call and then shared, so volumes set on it reach everyone who uses it. The small
 * functions look groups up by name, so those strings must match the ones given to AddGroup.
 */
#include "art/sound/Mixers.h"

namespace art::Mixers {

using namespace engine;

const AudioMixerPtr& Vehicle() {
    static const AudioMixerPtr mixer = [] {
        auto made = std::make_shared<AudioMixer>();
        // World comes first because the two groups below take it as their parent.
        const AudioGroupPtr world = made->AddGroup("World", "Volume");
        made->AddGroup("Engine", "VolumeEngine", world);
        made->AddGroup("Effects", "VolumeFX", world);
        return made;
    }();
    return mixer;
}

const AudioMixerPtr& Game() {
    static const AudioMixerPtr mixer = [] {
        auto made = std::make_shared<AudioMixer>();
        made->AddGroup("Interface", "UiSfxVolume");
        made->AddGroup("Player music", "MusicPlayerVolume");
        made->AddGroup("Menu music", "MusicMenuVolume");
        return made;
    }();
    return mixer;
}

AudioGroupPtr World() {
    return Vehicle()->Group("World");
}
AudioGroupPtr EngineNote() {
    return Vehicle()->Group("Engine");
}
AudioGroupPtr VehicleEffects() {
    return Vehicle()->Group("Effects");
}
AudioGroupPtr Interface() {
    return Game()->Group("Interface");
}
AudioGroupPtr PlayerMusic() {
    return Game()->Group("Player music");
}
AudioGroupPtr MenuMusic() {
    return Game()->Group("Menu music");
}

}  // namespace art::Mixers
