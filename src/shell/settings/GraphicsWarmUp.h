#pragma once

#include <chrono>
#include <vector>

#include "engine/core/SceneObject.h"

namespace KorvelStudios {

/// Tells from the lengths of a run of frames whether the machine sustains what it draws. The first frames after a
/// change upload and compile, so they do not count.
class FrameRateProbe {
public:
    enum class Verdict { Measuring, Sustained, TooSlow };

    static constexpr int kSkippedFrames = 30, kMeasuredFrames = 90;
    /// Nine frames in ten must fit a refresh at 60 Hz, with room for the jitter of a synchronised window.
    static constexpr double kShare = 0.9, kBudgetSeconds = 1.1 / 60.0;
    /// Lamps, lit windows and headlights make a frame by night about this much longer than one by day, so frames
    /// measured by day must leave that room.
    static constexpr double kNightCost = 1.15;

    Verdict Add(double seconds);
    void Restart();
    /// Whether the frames now measured are drawn by night: by day the budget is the shorter. By day at first.
    void SetNight(bool night);

private:
    double budget_ = kBudgetSeconds / kNightCost;
    int skipped_ = 0;
    std::vector<double> frames_;
};

/// On a machine that draws in software, a fresh data folder gets the device tier's settings and then, in the first
/// moments of play, steps down through cheaper ones until the frame rate holds. It happens once: the player's own
/// choices are never touched again.
class GraphicsWarmUp : public engine::Component {
public:
    /// How many cheaper steps follow the tier's own settings.
    static constexpr int kStepCount = 3;
    /// Off, a pending warm-up waits: a scripted run that draws only now and then must repeat.
    static inline bool measuring = true;

    /// Called where a new settings document is made: only a software renderer is measured.
    static void Arm(bool software);
    static bool Pending();
    /// Writes the settings of `step` (1 to kStepCount) into the document, never richer than those it holds.
    static void ApplyStep(int step);
    /// What a verdict on the settings before `step` leads to: the step is applied when they were too slow and it
    /// exists. Returns the step to measure after it, or 0 when the measuring is over.
    static int Advance(FrameRateProbe::Verdict verdict, int step);

private:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    /// Settings that the player applies himself end the measuring.
    void OnApplySettings();

    static inline bool applyingStep_ = false;

    FrameRateProbe probe_;
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace KorvelStudios
