#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

/// A small kit for making mono sounds. Times are seconds and frequencies hertz.
namespace art::synth {

inline constexpr int kRate = 32000;
using Samples = std::vector<float>;

inline std::size_t SampleCount(float seconds) {
    return std::size_t(seconds * kRate + 0.5f);
}
/// 69 is the A at 440 Hz, and each step a semitone.
float NoteHertz(int note);

// Sources

/// Calls `sample` with each sample's time, in order.
template <class Sample>
Samples Render(float seconds, Sample sample) {
    Samples samples(SampleCount(seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = sample(float(i) / kRate);
    return samples;
}

/// Each call gives the next sample, so the frequency may glide.
class Oscillator {
public:
    float Sine(float hertz);
    float Saw(float hertz);

private:
    float Advance(float hertz);

    double phase_ = 0;
};

Samples Noise(float seconds, unsigned seed);

struct Partial {
    float hertz, level;
    float decay;  ///< seconds to fall to 1/e
};
/// Something hit once: a bell, a panel, a string.
Samples Struck(float seconds, std::initializer_list<Partial> partials);
/// A sine that glides from one pitch to another while it dies away: thumps, pops and chirps.
Samples Sweep(float seconds, float fromHertz, float toHertz, float decay);

// Shaping

/// A resonant two-pole filter.
class Filter {
public:
    static Filter LowPass(float hertz, float q = 0.707f);
    static Filter HighPass(float hertz, float q = 0.707f);
    /// Passes its centre at full level; a higher q is narrower.
    static Filter BandPass(float hertz, float q);

    float operator()(float input);

private:
    /// Its output mixes the input with the band and the low side.
    Filter(float hertz, float q, float inputShare, float bandShare, float lowShare);

    float g_, a_, inputShare_, bandShare_, lowShare_;
    float state1_ = 0.f, state2_ = 0.f;
};

Samples Filtered(Samples samples, Filter filter);
/// For a loop: the filter is run in first, so that the end still meets the beginning.
Samples FilteredLoop(Samples loop, Filter filter);
/// Multiplies each sample by `level` of its time.
Samples Shaped(Samples samples, const std::function<float(float)>& level);
/// Rises over `attack`, then falls to 1/e in every `decay`.
Samples Plucked(Samples samples, float attack, float decay);
/// Soft clipping; a drive of 1 is mild.
Samples Driven(Samples samples, float drive);
Samples Normalized(Samples samples, float peak = 1.f);
/// Filtered noise that dies away, at a peak of 1: clicks, puffs and crunches.
Samples Burst(float seconds, Filter filter, float decay, unsigned seed);

// Assembling

/// `into` grows when it has to.
void Mix(Samples& into, const Samples& sound, float gain = 1.f, float at = 0.f);
/// What runs past the end of the loop comes in at its beginning.
void MixAround(Samples& loop, const Samples& sound, float gain, float at);

/// The clip of that name, made once and only when it is first heard. What `make` gives is cut or padded to `seconds`
/// and scaled to `peak`; a one-shot is also faded out so that it cannot end in a click.
engine::AudioClipPtr OneShot(const std::string& name, float seconds, float peak, std::function<Samples()> make);
/// `make` must give a sound whose end meets its beginning: build it from FilteredLoop, MixAround and whole cycles.
engine::AudioClipPtr Loop(const std::string& name, float seconds, float peak, std::function<Samples()> make);

}  // namespace art::synth
