#pragma once

#include "engine/audio/AudioClip.h"

/// Everything a vehicle sounds like but its engine. Each clip is made once, when it is first heard.
namespace art::VehicleSounds {

enum class Force { Light, Medium, Heavy };

// Loops
engine::AudioClipPtr RollingOnAsphalt();
engine::AudioClipPtr RollingOnGravel();
engine::AudioClipPtr RollingOnSoil();
engine::AudioClipPtr TyreSqueal();
engine::AudioClipPtr SlidingOnLooseGround();
engine::AudioClipPtr Scrape();
engine::AudioClipPtr Wind();
engine::AudioClipPtr TurboWhistle();
engine::AudioClipPtr BoostRoar();
engine::AudioClipPtr ReverseWhine();
engine::AudioClipPtr RevLimiter();

// One-shots
engine::AudioClipPtr Knock(Force force);
engine::AudioClipPtr Hit(Force force);
engine::AudioClipPtr Glass(Force force);
engine::AudioClipPtr BlowOff();
engine::AudioClipPtr Backfire(int variant);
engine::AudioClipPtr TrunkOpening();
engine::AudioClipPtr TrunkClosing();

}  // namespace art::VehicleSounds
