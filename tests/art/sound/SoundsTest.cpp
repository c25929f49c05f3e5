/*
 * Generates the game's clips and checks their samples, without playing any. Every clip passes
 * through the same basic checks first, and then each group gets the one that matters to it: a loop
 * has to join its own start, a one-shot has to die away.
 */
#include "art/sound/EngineVoice.h"
#include "art/sound/GameSounds.h"
#include "art/sound/Synth.h"
#include "art/sound/VehicleSounds.h"
#include "support/Listening.h"
#include "support/Play.h"

namespace {

using namespace art;
using namespace art::GameSounds;
using namespace art::VehicleSounds;
using engine::AudioClipPtr;

/// Also checks what every clip must be: as long as it says, finite, audible and centred on zero.
art::synth::Samples Checked(const AudioClipPtr& clip) {
    const art::synth::Samples samples = clip->Samples();
    EXPECT_EQ(samples.size(), art::synth::SampleCount(clip->Length())) << clip->Name();
    // Bounds the loudness from both sides: near 0.01 a clip could hardly be heard, and from 0.35
    // on it fails as too loud.
    EXPECT_THAT(test::RootMeanSquare(samples), testing::AllOf(testing::Gt(0.01f), testing::Lt(0.35f))) << clip->Name();
    double sum = 0;
    for (const float sample : samples) sum += sample;
    EXPECT_LT(std::abs(sum) / double(samples.size()), 0.02) << clip->Name();
    return samples;
}

TEST(Sounds, LoopsHaveNoSeam) {
    std::vector loops{RollingOnAsphalt(),
                      RollingOnGravel(),
                      RollingOnSoil(),
                      TyreSqueal(),
                      SlidingOnLooseGround(),
                      Scrape(),
                      Wind(),
                      TurboWhistle(),
                      BoostRoar(),
                      ReverseWhine(),
                      RevLimiter(),
                      MenuMusic()};
    // Each voice adds two loops, one at 1000 rpm with false and one at 5000 rpm with true, so six
    // join the twelve above.
    for (const char* voice : {"three", "v8", "truck"})
        for (const int rpm : {1000, 5000}) loops.push_back(art::EngineVoice::Named(voice).Running(rpm, rpm > 1000));

    for (const AudioClipPtr& loop : loops) {
        const art::synth::Samples samples = Checked(loop);
        // The jump from the last sample back to the first is measured against the clip's own
        // steps: if the largest is 0.05, a jump of 0.04 passes and one of 0.06 fails. The search
        // reads up to index 1999, so a loop added to the list needs at least 2000 samples.
        float largestStep = 0.f;
        for (std::size_t i = 1; i < 2000; ++i)
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep) << loop->Name();
    }
}

TEST(Sounds, OneShotsEndInSilence) {
    const art::EngineVoice& voice = art::EngineVoice::Named("diesel");
    for (const AudioClipPtr& clip : {Click(),
                                     ClickBlocked(),
                                     ClickConfirm(),
                                     DialogPop(),
                                     DialogBlocked(),
                                     Cash(),
                                     Coin(),
                                     CameraShutter(),
                                     Chime(),
                                     Fanfare(),
                                     Footstep(Surface::Paved, 0),
                                     Jump(Surface::Soft),
                                     Landing(Surface::Paved),
                                     CarDoor(),
                                     Knock(Force::Light),
                                     Hit(Force::Heavy),
                                     Glass(Force::Medium),
                                     BlowOff(),
                                     Backfire(1),
                                     TrunkOpening(),
                                     TrunkClosing(),
                                     voice.Starting(),
                                     voice.Stopping(),
                                     voice.Horn()}) {
        // Nothing follows a one-shot, so a last sample away from zero would be cut off with a
        // click.
        EXPECT_NEAR(Checked(clip).back(), 0.f, 2e-3f) << clip->Name();
    }
}

}  // namespace
