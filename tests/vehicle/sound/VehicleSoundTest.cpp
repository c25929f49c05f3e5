/*
 * Listens to a driven car, partly by analysing recorded output and partly by reading the audio
 * sources and mixer. GetInWith puts the player in a car with either a synthesized or a layered
 * engine note, and a callback can strip clips or sources from it first. Tests then change revs,
 * speed, view or contacts and let time pass before they measure, because volumes and pitches
 * follow the car gradually.
 */
#include "art/sound/Mixers.h"
#include "art/sound/VehicleSounds.h"
#include "engine/physics/Collision.h"
#include "kits/engine_sound/EngineSound.h"
#include "support/Listening.h"
#include "support/PlayerAtTheWheel.h"
#include "vehicle/ground/GroundEntity.h"
#include "vehicle/sound/CarSFX.h"

namespace {

using namespace engine;
using namespace Vantor;
using namespace test;
using content::EngineNote;

struct VehicleSound : PlayerAtTheWheel {
    Ref<CarController> car;
    Ref<CarSFX> sound;

    void GetInWith(EngineNote note, const std::function<void(CarSFX&)>& prepare = {}) {
        car = GetIn([&](CarController& made) {
            sound = content::AddCarSound(made, "four", note);
            // Runs while the car is still being set up, so the sound component starts with the
            // changed clips and sources.
            if (prepare) prepare(*sound);
        });
    }

    /// Out of gear, the engine settles at its idle speed.
    void IdleAt(float rpm) {
        // Raising the lower rev limit lifts the idle speed itself, so steady revs are reached
        // without throttle or load.
        car->Engine.MinRPM = rpm;
        Play(2.5f);
    }

    std::vector<Ref<AudioSource>> TyresPlaying() const {
        // The tyre sources share one object, so they are collected there and the silent ones
        // dropped. The list is a snapshot and must be fetched again after time has passed.
        auto sources = sound->WheelsEffectSourceRef->object().GetAll<AudioSource>();
        std::erase_if(sources, [](const auto& source) { return !source->IsPlaying(); });
        return sources;
    }
};

TEST_F(VehicleSound, TheEngineIsHeardAtItsFiringRate) {
    GetInWith(EngineNote::Synthesized);
    for (const float rpm : {1200.f, 3300.f, 5400.f}) {
        IdleAt(rpm);
        const Recording heard = Listen(0.5f);
        // A four-stroke engine with four cylinders fires twice per turn, so the rate is revs / 60
        // * 2. At 1200 revs that is 40 per second. The real revs are used because the engine may
        // settle slightly off the target.
        const float firings = car->EngineRPM() / 30.f;
        EXPECT_GT(heard.Strength(firings), 0.005f) << rpm;
        // A frequency 12 percent higher, 44.8 against 40, must be at least four times weaker; a
        // loud noise without pitch would pass the first check but not this one.
        EXPECT_GT(heard.Strength(firings), 4.f * heard.Strength(firings * 1.12f)) << rpm;
    }
    Press(Key::F);
    Play(1.f);
    EXPECT_LT(Listen(0.2f).Peak(), 1e-3f);
}

TEST_F(VehicleSound, NothingClipsInACrashAtFullThrottleWithTheHornBlaring) {
    GetInWith(EngineNote::Synthesized);
    Launch(*car, 35.f);
    AddBlock({0, 2, 25}, {20, 4, 2});
    InputEvents::KeyDown(Key::W);
    InputEvents::KeyDown(Key::Space);
    // The near face of the block is at z 24, about 0.7 s away at a speed of 35, so the impact
    // falls inside the recording that starts after this wait.
    Play(0.4f);
    Press(Key::H);
    // The lower bound proves that something loud was recorded; the upper one keeps the peak below
    // full scale.
    EXPECT_THAT(Listen(1.5f).Peak(), testing::AllOf(testing::Gt(0.3f), testing::Lt(1.f)));
}

TEST_F(VehicleSound, TheCabinMufflesTheMixUntilTheViewIsLeft) {
    GetInWith(EngineNote::Synthesized);
    const AudioMixer& mixer = *art::Mixers::Vehicle();
    Press(Key::C);
    Press(Key::C);
    EXPECT_NEAR(*mixer.GetFloat("VolumeEngine"), -10.46f, 0.01f);
    EXPECT_NEAR(*mixer.GetFloat("VolumeFX"), -16.48f, 0.01f);
    Press(Key::C);
    EXPECT_EQ(*mixer.GetFloat("VolumeEngine"), 0.f);
}

TEST_F(VehicleSound, TheThrottleReadsReleasedDuringAGearChange) {
    GetInWith(EngineNote::Synthesized);
    // Taken by reference, so the later checks read the current values and not those of this
    // moment.
    const auto& inputs = car->object().GetInChildren<kits::EngineSound>()->inputs;
    Hold(Key::W, 1.5f);
    EXPECT_TRUE(inputs.throttlePressed);
    InputEvents::KeyDown(Key::W);
    ASSERT_TRUE(PlayUntil([&] { return inputs.shifting; }, 5.f));
    // W is still held here; the released reading comes from the gear change alone.
    EXPECT_FALSE(inputs.throttlePressed);
}

TEST_F(VehicleSound, PlainLayersCrossfadeAndOutliveTheirPattern) {
    GetInWith(EngineNote::Layered);
    ASSERT_EQ(sound->EngineSources().size(), 2u);
    const AudioSource &low = *sound->EngineSources()[0], &high = *sound->EngineSources()[1];
    EXPECT_TRUE(low.IsPlaying() && !high.IsPlaying());
    EXPECT_EQ(sound->EngineSourceRef, &low);

    InputEvents::KeyDown(Key::W);
    const auto revs = [&] { return InverseLerp(car->MinRPM(), car->MaxRPM(), car->EngineRPM()); };
    ASSERT_TRUE(PlayUntil([&] { return revs() > 0.45f; }, 5.f));
    // The low layer fades from full volume at 0.3 of the rev range to nothing at 0.6. At 0.45 that
    // is 0.15 / 0.3 = 0.5, while the high layer is already at full volume.
    EXPECT_NEAR(low.volume, (0.6f - revs()) / 0.3f, 1e-3f);
    EXPECT_EQ(high.volume, 1.f);
    EXPECT_NEAR(high.pitch, Lerp(sound->MinEnginePitch, sound->MaxEnginePitch, revs()), 1e-3f);
}

TEST_F(VehicleSound, ASingleLayerFollowsTheRevsAndMissingSourcesAreSilent) {
    GetInWith(EngineNote::Layered, [](CarSFX& made) {
        made.HighEngineClip = nullptr;
        // The horn, the backfire and the tyres are all triggered below and have to cope with these
        // gaps.
        made.OtherEffectsSource = made.hornSource = nullptr;
        made.GroundSounds.clear();
    });
    Press(Key::H);
    car->BackFireAction();
    Hold(Key::W, 2.f);
    EXPECT_GT(sound->EngineSources().at(0)->pitch, 2.f * sound->MinEnginePitch);
}

TEST_F(VehicleSound, TyresRollSquealAndFallSilentOnEachGroundApart) {
    GetInWith(EngineNote::Synthesized, [](CarSFX& made) { made.GroundSounds.resize(1); });
    Launch(*car, 15.f);
    ASSERT_EQ(TyresPlaying().size(), 1u);
    const Ref<AudioSource> asphalt = TyresPlaying()[0];
    EXPECT_NEAR(asphalt->volume, 0.5f, 0.03f);
    Hold(Key::Space, 0.5f);
    // The squeal replaces the rolling clip on the same source, so the reference taken above
    // remains the one to watch.
    EXPECT_EQ(asphalt->clip, art::VehicleSounds::TyreSqueal());

    // Sand has no entry here and borrows the first, which must not orphan the asphalt's source.
    AddBlock({0, -0.99f, 0}, {500, 2, 500}).object().Add<ObjectGroundEntity>(GroundType::Sand);
    Launch(*car, 15.f);
    EXPECT_FALSE(asphalt->IsPlaying());
    Hold(Key::Space, 10.f);
    EXPECT_TRUE(TyresPlaying().empty());
}

TEST_F(VehicleSound, AScrapeFadesAfterItsLastContact) {
    GetInWith(EngineNote::Synthesized);
    Launch(*car, 35.f);
    // The block stands 50 to the side and is never touched. The contact is reported by hand,
    // exactly once, so the fade has a known start.
    car->CollisionStayAction(*car, {.collider = AddBlock({50, 0, 0}, kOne), .relativeVelocity = kBack * 35.f});
    const AudioSource& scrape = *sound->FrictionEffectSourceRef;
    Play(0.25f);
    // Half the volume is left after 0.25 s, and 0.55 s after the contact the source must have
    // stopped.
    EXPECT_NEAR(scrape.volume, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(scrape.pitch, 1.2f);
    Play(0.3f);
    EXPECT_FALSE(scrape.IsPlaying());
}

}  // namespace
