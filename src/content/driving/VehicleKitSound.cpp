/*
 * Gives vehicles their audio sources and clips. FitBodySounds covers what cars and engineless
 * vehicles share, such as tyres, suspension, collisions and glass; AddCarSound runs it first and
 * then adds engine, turbo, boost, wind, horn and trunk. The engine note takes one of two paths:
 * plain loops bent in pitch on the CarSFX engine source, or a separate synthesizer object with a
 * controller of its own.
 */
#include "art/sound/EngineVoice.h"
#include "art/sound/Mixers.h"
#include "art/sound/VehicleSounds.h"
#include "content/driving/VehicleKit.h"
#include "kits/engine_sound/EngineSound.h"
#include "player_vehicles/player_car/VehicleEngineSoundController.h"
#include "vehicle/body/CarController.h"
#include "vehicle/sound/CarSFX.h"

namespace content {

using namespace engine;
using namespace art;
using namespace Vantor;
using namespace art::VehicleSounds;

namespace {

constexpr std::array kLayerRpms{1000, 2400, 5000};
/// The plain loops all run at this speed when unbent.
constexpr int kPlainLoopRpm = 3000;
// m/s
constexpr float kBumpSpeed = 0.7f, kHitSpeed = 5.f, kCrashSpeed = 12.f;

AudioSource& AddSource(SceneObject& parent, std::string name, AudioGroupPtr group, AudioClipPtr clip = {}) {
    AudioSource& source = parent.AddChild(std::move(name)).Add<AudioSource>();
    source.group = std::move(group);
    source.clip = std::move(clip);
    // Fully positional, so the sound comes from the vehicle's place. Sources made without a clip,
    // such as "Effects" and "Trunk", have their clips stored on the sound component instead.
    source.spatialBlend = 1.f;
    return source;
}

AudioSource& AddLoop(SceneObject& parent, std::string name, AudioClipPtr clip) {
    AudioSource& source = AddSource(parent, std::move(name), Mixers::VehicleEffects(), std::move(clip));
    source.loop = true;
    return source;
}

void FitBodySounds(VehicleSFX& sound) {
    SceneObject& holder = sound.object();
    sound.OtherEffectsSource = AddSource(holder, "Effects", Mixers::VehicleEffects());
    sound.LowSuspensionClip = VehicleSounds::Knock(VehicleSounds::Force::Light);
    sound.MediumSuspensionClip = Knock(VehicleSounds::Force::Medium);
    sound.HighSuspensionClip = Knock(VehicleSounds::Force::Heavy);

    sound.WheelsEffectSourceRef = AddLoop(holder, "Tyres", VehicleSounds::RollingOnAsphalt());
    // Loose surfaces share a few loops: Gravel and Dirt roll alike, as do Ground, Sand and Desert,
    // and the last number tells them apart. Asphalt and Gravel leave that number at its default.
    sound.GroundSounds = {{GroundType::Asphalt, RollingOnAsphalt(), VehicleSounds::TyreSqueal()},
                          {GroundType::Gravel, VehicleSounds::RollingOnGravel(), VehicleSounds::SlidingOnLooseGround()},
                          {GroundType::Dirt, RollingOnGravel(), SlidingOnLooseGround(), 0.75f},
                          {GroundType::Ground, VehicleSounds::RollingOnSoil(), SlidingOnLooseGround(), 0.7f},
                          {GroundType::Sand, RollingOnSoil(), SlidingOnLooseGround(), 1.25f},
                          {GroundType::Desert, RollingOnSoil(), SlidingOnLooseGround(), 1.1f}};

    // The speed bands meet without a gap: 0.7 to 5, 5 to 12, and from 12 up with no upper end
    // given. A 3 m/s knock falls in the light band and an 8 m/s hit in the medium one, while 0.5
    // m/s lies below them.
    sound.CollisionEvents = {{VehicleSounds::Hit(VehicleSounds::Force::Light), kAllLayers, kBumpSpeed, kHitSpeed},
                             {Hit(VehicleSounds::Force::Medium), kAllLayers, kHitSpeed, kCrashSpeed},
                             {Hit(VehicleSounds::Force::Heavy), kAllLayers, kCrashSpeed}};
    sound.FrictionEffectSourceRef = AddLoop(holder, "Scrape", VehicleSounds::Scrape());
    sound.DefaultFrictionClip = Scrape();

    sound.EasyShardsClip = VehicleSounds::Glass(VehicleSounds::Force::Light);
    sound.MediumShardsClip = Glass(VehicleSounds::Force::Medium);
    sound.HardShardsClip = Glass(VehicleSounds::Force::Heavy);
}

void AddSynthesizedNote(CarController& car, const EngineVoice& voice) {
    SceneObject& holder = car.object().AddChild("EngineSound");
    auto& note = holder.Add<kits::EngineSound>();
    // Adds a pair of loops at 1000, 2400 and 5000 rpm, each stored with the engine speed it was
    // made for.
    for (const int rpm : kLayerRpms)
        note.settings.layers.push_back({float(rpm), voice.Running(rpm, true), voice.Running(rpm, false)});
    note.settings.revLimiterClip = VehicleSounds::RevLimiter();
    note.settings.reverseClip = VehicleSounds::ReverseWhine();
    note.settings.mixer = Mixers::Vehicle();
    note.settings.group = Mixers::EngineNote();
    // The note is switched off before its controller joins the same object, and this function does
    // not switch it on again.
    note.SetEnabled(false);
    holder.Add<KorvelStudios::VehicleEngineSoundController>();
}

void FitEngineLayers(CarSFX& sound, const CarController& car, const EngineVoice& voice) {
    sound.EngineSourceRef->loop = true;
    sound.LowEngineClip = voice.Running(kPlainLoopRpm, false);
    sound.HighEngineClip = voice.Running(kPlainLoopRpm, true);
    // Pitch is the ratio of the wanted engine speed to the loop's own: 6000 rpm on a 3000 rpm loop
    // plays at 2. The car's rev range is read once, so it must be set before this call.
    sound.MinEnginePitch = car.MinRPM() / kPlainLoopRpm;
    sound.MaxEnginePitch = car.MaxRPM() / kPlainLoopRpm;
}

}  // namespace

void AddVehicleSound(VehicleController& vehicle) {
    FitBodySounds(vehicle.object().AddChild("Sound").Add<VehicleSFX>());
}

CarSFX& AddCarSound(CarController& car, std::string_view voiceName, EngineNote note) {
    const EngineVoice& voice = EngineVoice::Named(voiceName);
    SceneObject& holder = car.object().AddChild("Sound");
    CarSFX& sound = holder.Add<CarSFX>();
    FitBodySounds(sound);

    sound.EngineSourceRef = AddSource(holder, "Engine", Mixers::EngineNote());
    sound.StartEngineClip = voice.Starting();
    sound.StopEngineClip = voice.Stopping();
    // One flag settles both whether CarSFX uses its own engine sound and which note is built, so
    // the two stay in step.
    sound.useEngineSound = note == EngineNote::Layered;
    sound.useEngineSound ? FitEngineLayers(sound, car, voice) : AddSynthesizedNote(car, voice);

    sound.TurboSource = AddLoop(holder, "Turbo", VehicleSounds::TurboWhistle());
    // Plays from the moment it is enabled, but silently, so raising the volume is enough to bring
    // the whistle in.
    sound.TurboSource->volume = 0.f;
    sound.TurboSource->playOnEnable = true;
    sound.TurboBlowOffClip = VehicleSounds::BlowOff();
    sound.BoostSource = AddLoop(holder, "Boost", VehicleSounds::BoostRoar());
    sound.BackFireClips = {VehicleSounds::Backfire(0), Backfire(1), Backfire(2)};
    sound.SpeedWindSource = AddLoop(holder, "Wind", VehicleSounds::Wind());
    sound.WindSoundStartSpeed = 12.f;
    sound.WindSoundMaxSpeed = 75.f;
    sound.hornSource = AddSource(holder, "Horn", Mixers::World(), voice.Horn());
    sound.TrunkSource = AddSource(holder, "Trunk", Mixers::World());
    sound.openTrunkClip = VehicleSounds::TrunkOpening();
    sound.closeTrunkClip = VehicleSounds::TrunkClosing();
    return sound;
}

}  // namespace content
