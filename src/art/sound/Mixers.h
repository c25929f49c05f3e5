#pragma once

#include "engine/audio/AudioMixer.h"

/// The game's mixers, and the groups that sources are routed to.
namespace art::Mixers {

/// Exposes "Volume", and below it "VolumeEngine" and "VolumeFX" for the mix inside the cabin.
const engine::AudioMixerPtr& Vehicle();
/// Exposes "UiSfxVolume", "MusicPlayerVolume" and "MusicMenuVolume".
const engine::AudioMixerPtr& Game();

/// Everything that sounds in the world and falls silent while the game is paused.
engine::AudioGroupPtr World();
engine::AudioGroupPtr EngineNote();
/// Tyres, wind, knocks and crashes, which the cabin muffles.
engine::AudioGroupPtr VehicleEffects();
engine::AudioGroupPtr Interface();
engine::AudioGroupPtr PlayerMusic();
engine::AudioGroupPtr MenuMusic();

}  // namespace art::Mixers
