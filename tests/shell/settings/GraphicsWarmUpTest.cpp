/*
 * Feeds made-up frame times to FrameRateProbe and made-up verdicts to GraphicsWarmUp, to fix when
 * the graphics are lowered and by how much. A probe ignores its first frames, measures a set
 * number and answers Measuring until the last of them. Advance takes a verdict and the current
 * step, lowers settings when the verdict is TooSlow, and returns the step to go on with, or 0 when
 * the measuring is over. The last test covers what starts and ends this in a running game.
 */
#include <gtest/gtest.h>

#include "content/shell/ShellScenes.h"
#include "engine/platform/Preferences.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/GraphicsWarmUp.h"
#include "shell/settings/SettingsData.h"
#include "support/Play.h"
#include "support/Shell.h"

using namespace engine;
using namespace KorvelStudios;
using Verdict = FrameRateProbe::Verdict;

namespace {

/// The verdict after the skipped frames at `skipped` seconds each, then `frames`.
Verdict Judge(double skipped, const std::vector<double>& frames, bool night = true) {
    // Besides returning the last verdict, this checks that none comes early: each frame before the
    // last has to answer Measuring. It therefore expects `frames` to be one full measured run, as
    // Frames() makes it.
    FrameRateProbe probe;
    probe.SetNight(night);
    for (int i = 0; i < FrameRateProbe::kSkippedFrames; ++i) EXPECT_EQ(probe.Add(skipped), Verdict::Measuring);
    Verdict verdict = Verdict::Measuring;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        verdict = probe.Add(frames[i]);
        if (i + 1 < frames.size()) {
            EXPECT_EQ(verdict, Verdict::Measuring) << i;
        }
    }
    return verdict;
}

/// `slow` frames of `slowSeconds` among the measured ones, the others at `seconds`.
std::vector<double> Frames(double seconds, int slow = 0, double slowSeconds = 0.0) {
    std::vector<double> frames(FrameRateProbe::kMeasuredFrames, seconds);
    // A stride of 7 scatters the slow frames through the run instead of bunching them at the
    // start. Eight of them land on 0, 7, 14 and so on up to 49, wrapping round if the run is
    // shorter.
    for (int i = 0; i < slow; ++i) frames[std::size_t(i * 7 % frames.size())] = slowSeconds;
    return frames;
}

}  // namespace

TEST(GraphicsWarmUp, NineFramesInTenMustFitARefreshAt60Hz) {
    // Frames of 1 s at the start do not count against the device, as they fall in the skipped
    // part. Of the hitches, all 0.25 s long, eight are forgiven and ten are not, so it is their
    // number that decides. The steady cases place the limit by night above 1/60 s, about 16.7 ms,
    // and below 19 ms.
    const std::tuple<const char*, double, std::vector<double>, Verdict> cases[] = {
        {"fast, after slow uploads", 1.0, Frames(0.010), Verdict::Sustained},
        {"synchronised at 60 Hz", 0.016, Frames(1.0 / 60.0), Verdict::Sustained},
        {"a few hitches", 0.016, Frames(0.012, 8, 0.25), Verdict::Sustained},
        {"a hitch in ten frames", 0.016, Frames(0.012, 10, 0.25), Verdict::TooSlow},
        {"synchronised at 30 Hz", 0.016, Frames(1.0 / 30.0), Verdict::TooSlow},
        {"just over the refresh", 0.016, Frames(0.019), Verdict::TooSlow},
    };
    for (const auto& [name, skipped, frames, verdict] : cases) EXPECT_EQ(Judge(skipped, frames), verdict) << name;
}

TEST(GraphicsWarmUp, FramesMeasuredByDayLeaveRoomForTheNight) {
    // Enough by night, but by day the same frames would leave no room for the lamps.
    EXPECT_EQ(Judge(0.016, Frames(0.0175)), Verdict::Sustained);
    // The same 17.5 ms that pass by night fail by day, while 15 ms pass, so the daytime limit lies
    // between those two.
    EXPECT_EQ(Judge(0.016, Frames(0.0175), false), Verdict::TooSlow);
    EXPECT_EQ(Judge(0.016, Frames(0.015), false), Verdict::Sustained);
    EXPECT_EQ(Judge(0.016, Frames(0.012, 8, 0.25), false), Verdict::Sustained) << "a few hitches";
    // A probe is made by day.
    FrameRateProbe probe;
    // Stops one frame short of a full run, so that the next Add gives the verdict. SetNight is not
    // called, which leaves the probe as it was constructed.
    for (int i = 0; i < FrameRateProbe::kSkippedFrames + FrameRateProbe::kMeasuredFrames - 1; ++i) probe.Add(0.0175);
    EXPECT_EQ(probe.Add(0.0175), Verdict::TooSlow);
}

TEST(GraphicsWarmUp, AProbeStartsOverAfterEachVerdict) {
    FrameRateProbe probe;
    constexpr int kRun = FrameRateProbe::kSkippedFrames + FrameRateProbe::kMeasuredFrames;
    // Again one frame short. The run is slow throughout, so any frame carried over would spoil the
    // fast run that follows.
    for (int i = 0; i < kRun - 1; ++i) probe.Add(0.05);
    EXPECT_EQ(probe.Add(0.05), Verdict::TooSlow);
    // The slow frames of the last run are forgotten, and the first frames of the next are skipped again.
    for (int i = 0; i < kRun - 1; ++i) ASSERT_EQ(probe.Add(0.010), Verdict::Measuring) << i;
    EXPECT_EQ(probe.Add(0.010), Verdict::Sustained);
}

TEST(GraphicsWarmUp, TooSlowStepsDownToTheFloorAndNeverRaisesASetting) {
    using Settings::GameSettings;
    // A fresh document drops whatever an earlier load left, so the steps below start from exactly
    // these five values.
    GameSettings::settingsData = Json::Object();
    for (const auto& [key, value] : {std::pair<const char*, Json>{"resolution", 0.5f},
                                     {"quality", 1},
                                     {"post_process", 2},
                                     {"render_distance", 280},
                                     {"shadows", false}})
        GameSettings::settingsData.Set(key, value);

    // Measuring returns the same step and changes nothing. From there each TooSlow applies one
    // step: the first cuts the resolution from 0.5 to 0.3 and the quality to 0, the second takes
    // post_process from 2 to 1, and after the third it is 0 and the distance is down from 280 to
    // 200.
    EXPECT_EQ(GraphicsWarmUp::Advance(Verdict::Measuring, 1), 1);
    EXPECT_EQ(GraphicsData::post_process(), 2);
    EXPECT_EQ(GraphicsWarmUp::Advance(Verdict::TooSlow, 1), 2);
    EXPECT_EQ(GraphicsData::resolution(), 0.3f);
    EXPECT_EQ(GraphicsData::quality(), 0) << "no smoothing of edges";
    EXPECT_EQ(GraphicsData::post_process(), 2);
    EXPECT_EQ(GraphicsWarmUp::Advance(Verdict::TooSlow, 2), 3);
    EXPECT_EQ(GraphicsData::post_process(), 1);
    EXPECT_EQ(GraphicsWarmUp::Advance(Verdict::TooSlow, 3), 4);
    EXPECT_EQ(GraphicsData::post_process(), 0);
    EXPECT_EQ(GraphicsData::render_distance(), 200.f);
    // Nothing cheaper is left, and a sustained frame rate ends the measuring wherever it is.
    EXPECT_EQ(GraphicsWarmUp::Advance(Verdict::TooSlow, 4), 0);
    EXPECT_EQ(GraphicsWarmUp::Advance(Verdict::Sustained, 2), 0);

    // A weaker tier's settings are already below the steps.
    GameSettings::settingsData.Set("resolution", 0.2f);
    GameSettings::settingsData.Set("render_distance", 150);
    // Here a step acts as an upper bound: 0.2 is already under the 0.3 of step 1, so it stays, and
    // so does the distance of 150. The shadows that were off are not switched on.
    GraphicsWarmUp::ApplyStep(1);
    EXPECT_EQ(GraphicsData::resolution(), 0.2f);
    EXPECT_EQ(GraphicsData::render_distance(), 150.f);
    EXPECT_FALSE(GraphicsData::shadows());
}

TEST(GraphicsWarmUp, OnlyASoftwareRendererIsMeasuredAndThePlayersOwnSettingsEndIt) {
    GraphicsWarmUp::Arm(false);
    EXPECT_FALSE(GraphicsWarmUp::Pending());
    test::StartGameIn(content::kCityScene);
    test::PlayFrames(2);
    GraphicsWarmUp::Arm(true);
    // Has to hold first, or the final check would pass without the settings having ended anything.
    EXPECT_TRUE(GraphicsWarmUp::Pending());
    Settings::GameSettings::settingsData.Set("post_process", 2);
    Settings::GameSettings::Apply();
    EXPECT_FALSE(GraphicsWarmUp::Pending());
}
