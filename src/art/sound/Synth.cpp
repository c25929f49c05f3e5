/*
 * Turns small recipes into sample buffers and finished clips. Sources such as Noise, Struck and
 * Sweep make samples, the shaping functions take a buffer by value and return it changed, and Mix
 * and MixAround add one buffer to another. OneShot and Loop wrap a maker function, and SharedClip
 * keeps one clip for each name. Filters and oscillators carry state from sample to sample, so they
 * must be called once per sample and in order.
 */
#include "art/sound/Synth.h"

#include <complex>
#include <map>

#include "engine/math/Random.h"

namespace art::synth {

using namespace engine;

namespace {

constexpr float kTurn = 2.f * kPi;
constexpr float kFadeOut = 0.02f;

/// The factor from one sample to the next of something that falls to 1/e in `decay` seconds.
float FallPerSample(float decay) {
    return std::exp(-1.f / (decay * kRate));
}

AudioClipPtr SharedClip(const std::string& name, float seconds, AudioClip::Generate generate) {
    static std::map<std::string, AudioClipPtr> clips;
    // The name alone decides: a second request under a known name returns the first clip and
    // ignores the new length and maker. Whatever changes the sound must be part of the name.
    AudioClipPtr& clip = clips[name];
    if (!clip) clip = AudioClip::Generated(name, seconds, {.sampleRate = kRate}, std::move(generate));
    return clip;
}

}  // namespace

float NoteHertz(int note) {
    return 440.f * std::exp2(float(note - 69) / 12.f);
}

float Oscillator::Advance(float hertz) {
    const float phase = float(phase_);
    // The phase is kept as a fraction of a turn in double, so that rounding does not pull the
    // pitch off over many small steps.
    phase_ += double(hertz) / kRate;
    phase_ -= std::floor(phase_);
    return phase;
}

float Oscillator::Sine(float hertz) {
    return std::sin(kTurn * Advance(hertz));
}
float Oscillator::Saw(float hertz) {
    return 2.f * Advance(hertz) - 1.f;
}

Samples Noise(float seconds, unsigned seed) {
    Random random(seed);
    return Render(seconds, [&](float) { return random.Range(-1.f, 1.f); });
}

Samples Struck(float seconds, std::initializer_list<Partial> partials) {
    constexpr float kSilent = 1e-9f;
    Samples samples(SampleCount(seconds));
    for (const Partial& partial : partials) {
        // A partial at or above half the sample rate, 16000 Hz, would fold back as a wrong, lower
        // pitch.
        if (partial.hertz >= kRate / 2) continue;
        // A point that spirals in on the origin traces the partial without a sine for each sample.
        const std::complex<float> step = std::polar(FallPerSample(partial.decay), kTurn * partial.hertz / kRate);
        // Starting on the real axis makes the first sample zero, so the sound begins without a
        // jump.
        std::complex<float> point = partial.level;
        // std::norm is the squared distance, so the partial stops at a level of about 0.00003.
        for (std::size_t i = 0; i < samples.size() && std::norm(point) > kSilent; ++i, point *= step)
            samples[i] += point.imag();
    }
    return samples;
}

Samples Sweep(float seconds, float fromHertz, float toHertz, float decay) {
    Oscillator oscillator;
    return Render(seconds, [&](float t) {
        // One factor drives both pitch and loudness. From 330 to 980 Hz with a decay of 0.035 s,
        // the pitch at 0.035 s is 980 - 0.37 * 650, about 740 Hz.
        const float left = std::exp(-t / decay);
        return oscillator.Sine(Lerp(toHertz, fromHertz, left)) * left;
    });
}

// A state-variable filter, integrated by the trapezium rule.
Filter::Filter(float hertz, float q, float inputShare, float bandShare, float lowShare)
    : g_(std::tan(kPi * std::min(hertz / kRate, 0.49f))),
      a_(1.f / (1.f + g_ * (g_ + 1.f / q))),
      inputShare_(inputShare),
      bandShare_(bandShare),
      lowShare_(lowShare) {}

Filter Filter::LowPass(float hertz, float q) {
    return {hertz, q, 0.f, 0.f, 1.f};
}
Filter Filter::HighPass(float hertz, float q) {
    // What is left of the input without the low side and the damped band is the high side.
    return {hertz, q, 1.f, -1.f / q, -1.f};
}
Filter Filter::BandPass(float hertz, float q) {
    return {hertz, q, 0.f, 1.f / q, 0.f};
}

float Filter::operator()(float input) {
    // a_ solves the feedback within the sample in closed form. Band and low both read the old
    // states, so the states are updated after them.
    const float band = a_ * (state1_ + g_ * (input - state2_));
    const float low = state2_ + g_ * band;
    state1_ = 2.f * band - state1_;
    state2_ = 2.f * low - state2_;
    return inputShare_ * input + bandShare_ * band + lowShare_ * low;
}

Samples Filtered(Samples samples, Filter filter) {
    for (float& sample : samples) sample = filter(sample);
    return samples;
}

Samples FilteredLoop(Samples loop, Filter filter) {
    const std::size_t runIn = std::min(loop.size(), SampleCount(0.25f));
    // The outputs are thrown away; this pass over the last 0.25 s only leaves the filter in the
    // state it would have on coming round to the start.
    for (std::size_t i = loop.size() - runIn; i < loop.size(); ++i) filter(loop[i]);
    return Filtered(std::move(loop), filter);
}

Samples Shaped(Samples samples, const std::function<float(float)>& level) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= level(float(i) / kRate);
    return samples;
}

Samples Plucked(Samples samples, float attack, float decay) {
    // With an attack of 0 the first branch is never taken, so nothing is divided by zero.
    return Shaped(std::move(samples),
                  [=](float t) { return t < attack ? t / attack : std::exp((attack - t) / decay); });
}

Samples Driven(Samples samples, float drive) {
    // Scaling to a peak of 1 first makes a drive act alike on quiet and loud input. The result
    // peaks at tanh(drive), 0.76 for a drive of 1.
    samples = Normalized(std::move(samples));
    for (float& sample : samples) sample = std::tanh(sample * drive);
    return samples;
}

Samples Normalized(Samples samples, float peak) {
    float largest = 0.f;
    for (const float sample : samples) largest = std::max(largest, std::abs(sample));
    // Silence has no peak to scale by and is returned as it is.
    if (largest > 0.f) {
        for (float& sample : samples) sample *= peak / largest;
    }
    return samples;
}

Samples Burst(float seconds, Filter filter, float decay, unsigned seed) {
    return Normalized(Plucked(Filtered(Noise(seconds, seed), filter), 0.001f, decay));
}

void Mix(Samples& into, const Samples& sound, float gain, float at) {
    const std::size_t first = SampleCount(at);
    // Growth is filled with zeros. The time must not be negative, as it becomes an unsigned index.
    into.resize(std::max(into.size(), first + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) into[first + i] += sound[i] * gain;
}

void MixAround(Samples& loop, const Samples& sound, float gain, float at) {
    // The loop must not be empty. A start beyond its end wraps too, and a sound longer than the
    // loop goes round more than once.
    std::size_t to = SampleCount(at) % loop.size();
    for (const float sample : sound) {
        loop[to] += sample * gain;
        if (++to == loop.size()) to = 0;
    }
}

AudioClipPtr OneShot(const std::string& name, float seconds, float peak, std::function<Samples()> make) {
    return SharedClip(name, seconds, [=] {
        Samples samples = make();
        // The length is set before the fade so that the fade covers the true end, and the peak is
        // measured last, on what remains.
        samples.resize(SampleCount(seconds));
        return Normalized(Shaped(std::move(samples), [=](float t) { return Clamp01((seconds - t) / kFadeOut); }), peak);
    });
}

AudioClipPtr Loop(const std::string& name, float seconds, float peak, std::function<Samples()> make) {
    // Unlike OneShot, this does not adjust the length, so the maker has to return `seconds` worth
    // of samples itself.
    return SharedClip(name, seconds, [=] { return Normalized(make(), peak); });
}

}  // namespace art::synth
