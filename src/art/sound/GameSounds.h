#pragma once

#include "engine/audio/AudioClip.h"

/// The sounds of the interface and of people. Each is made once, when it is first heard.
namespace art::GameSounds {

engine::AudioClipPtr Click();
engine::AudioClipPtr ClickBlocked();
engine::AudioClipPtr ClickConfirm();
engine::AudioClipPtr DialogPop();
engine::AudioClipPtr DialogBlocked();
engine::AudioClipPtr Cash();
engine::AudioClipPtr Coin();
engine::AudioClipPtr CameraShutter();
/// A short call for attention: an offer, a banner, a checkpoint.
engine::AudioClipPtr Chime();
engine::AudioClipPtr Fanfare();

enum class Surface { Paved, Soft };
/// Any number gives another step on the same ground.
engine::AudioClipPtr Footstep(Surface surface, int variant);
engine::AudioClipPtr Jump(Surface surface);
engine::AudioClipPtr Landing(Surface surface);
engine::AudioClipPtr CarDoor();

/// An eight-bar bossa nova, to be looped.
engine::AudioClipPtr MenuMusic();

}  // namespace art::GameSounds
