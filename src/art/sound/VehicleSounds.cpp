/*
 * Makes the sounds of a vehicle apart from its engine note: tyres, wind, turbo, knocks, crashes,
 * glass and the trunk. The continuous ones are two-second loops layered from Hiss, Sprinkle and
 * Wave, which close on themselves. The single ones are built from sweeps, bursts and Scatter, and
 * those that take a Force scale their length, pitch or number of pieces by Weight. The makers go
 * through Loop or OneShot, which set the final peak, so inner gains only balance the layers.
 */
#include "art/sound/VehicleSounds.h"

#include <fmt/core.h>

#include "art/sound/Synth.h"
#include "engine/math/Random.h"

namespace art::VehicleSounds {

using namespace engine;
using namespace synth;

namespace {

// Shared by the loops and their layers. Mix can lay one Hiss over another without lengthening the
// loop, because both are exactly this long and start at 0.
constexpr float kLoopSeconds = 2.f;

Samples Hiss(Filter filter, unsigned seed) {
    // Filtering changes the level by an amount that depends on the band, so the peak is brought
    // back to 1 to make the gains of layers comparable.
    return Normalized(FilteredLoop(Noise(kLoopSeconds, seed), filter));
}

/// A sine that fits the loop a whole number of times.
float Wave(float t, int cycles) {
    // The count is per loop, not per second: 1400 cycles in 2 s are 700 Hz. Being whole, it brings
    // the sine back to its start at the seam.
    return std::sin(2.f * kPi * float(cycles) * t / kLoopSeconds);
}

/// Adds stones, or flakes of paint, to a loop.
void Sprinkle(Samples& loop, int count, float lowHertz, float highHertz, float gain) {
    Random random(5);
    for (int i = 0; i < count; ++i) {
        const Samples tick = Struck(0.01f, {{random.Range(lowHertz, highHertz), 1.f, 0.0012f}});
        const float level = random.Value();
        // Squaring the level makes most ticks faint and a few loud: a draw of 0.5 gives 0.25.
        // Ticks close to the end wrap to the beginning.
        MixAround(loop, tick, gain * level * level, random.Range(0.f, kLoopSeconds));
    }
}

/// Pieces that ring out one after another, thinning with time.
void Scatter(Samples& sound, int count, float seconds, float lowHertz, float highHertz, float ring, float gain) {
    // Seeding by the count gives the same pieces for the same count and another pattern for a
    // harder blow.
    Random random{std::uint64_t(count)};
    for (int i = 0; i < count; ++i) {
        const float hertz = random.Range(lowHertz, highHertz), late = random.Value();
        // Squaring `late` crowds the pieces towards the start: a draw of 0.5 lands at a quarter of
        // the time, so about half fall before it. Later ones are quieter, down to 0.15 of the
        // gain.
        Mix(sound, Struck(ring * 6.f, {{hertz, 1.f, ring}, {hertz * 1.57f, 0.6f, ring * 0.6f}}),
            gain * (1.f - 0.85f * late), late * late * seconds);
    }
}

/// 1, 2 or 3.
float Weight(Force force) {
    // Relies on Force counting up from 0 in order of strength.
    return 1.f + float(force);
}

}  // namespace

AudioClipPtr RollingOnAsphalt() {
    return Loop("Rolling on asphalt", kLoopSeconds, 0.22f, [] {
        Samples loop = Hiss(Filter::LowPass(190.f), 1);
        Mix(loop, Hiss(Filter::BandPass(850.f, 1.1f), 2), 0.35f);
        return loop;
    });
}

AudioClipPtr RollingOnGravel() {
    return Loop("Rolling on gravel", kLoopSeconds, 0.4f, [] {
        Samples loop = Hiss(Filter::LowPass(260.f), 3);
        // 900 stones in 2 s are 450 a second; soil gets 130 and sliding 900.
        Sprinkle(loop, 900, 900.f, 4200.f, 0.7f);
        return loop;
    });
}

AudioClipPtr RollingOnSoil() {
    return Loop("Rolling on soil", kLoopSeconds, 0.35f, [] {
        Samples loop = Hiss(Filter::LowPass(150.f), 4);
        Sprinkle(loop, 260, 400.f, 1800.f, 0.3f);
        return loop;
    });
}

AudioClipPtr TyreSqueal() {
    return Loop("Tyre squeal", kLoopSeconds, 0.3f, [] {
        // The tread sticks and slips at a pitch that never holds still.
        const Samples jitter = Hiss(Filter::LowPass(45.f), 5);
        // The counter steps through jitter in time with Render, which calls once per sample in
        // order; both buffers are kLoopSeconds long.
        Samples loop = Render(kLoopSeconds, [&, i = std::size_t(0)](float t) mutable {
            // The wobble is added to the phase, not the frequency, so the loop still closes: 1020
            // Hz makes 2040 whole turns in 2 s, and both jitter and Wave come back to where they
            // began.
            const float phase = 2.f * kPi * 1020.f * t + 7.f * jitter[i++] + 9.f * Wave(t, 3);
            return (std::sin(phase) + 0.4f * std::sin(2.f * phase) + 0.15f * std::sin(3.f * phase)) *
                   (0.8f + 0.2f * Wave(t, 23));
        });
        Mix(loop, Hiss(Filter::BandPass(1400.f, 3.f), 6), 1.1f);
        Mix(loop, Hiss(Filter::LowPass(300.f), 7), 0.7f);
        return loop;
    });
}

AudioClipPtr SlidingOnLooseGround() {
    return Loop("Sliding on loose ground", kLoopSeconds, 0.4f, [] {
        Samples loop = Hiss(Filter::BandPass(700.f, 0.5f), 8);
        Sprinkle(loop, 1800, 700.f, 5000.f, 0.7f);
        return loop;
    });
}

AudioClipPtr Scrape() {
    return Loop("Scrape", kLoopSeconds, 0.5f, [] {
        // The high q leaves narrow bands that ring almost like notes, as metal does.
        Samples loop = Hiss(Filter::BandPass(1250.f, 14.f), 9);
        Mix(loop, Hiss(Filter::BandPass(2950.f, 18.f), 10), 0.7f);
        Mix(loop, Hiss(Filter::LowPass(500.f), 11), 0.8f);
        Sprinkle(loop, 500, 2000.f, 6000.f, 0.8f);
        return loop;
    });
}

AudioClipPtr Wind() {
    return Loop("Wind", kLoopSeconds, 0.5f, [] {
        // Two slow swells, of 1 and 3 cycles per loop, keep the level between 0.6 and 1.
        return Shaped(Hiss(Filter::BandPass(900.f, 0.6f), 12),
                      [](float t) { return 0.8f + 0.12f * Wave(t, 1) + 0.08f * Wave(t, 3); });
    });
}

AudioClipPtr TurboWhistle() {
    return Loop("Turbo whistle", kLoopSeconds, 0.1f, [] {
        Samples loop = Hiss(Filter::BandPass(3100.f, 9.f), 13);
        // 6200 cycles in 2 s are 3100 Hz, the centre of the hiss, so tone and breath sound as one.
        Mix(loop, Render(kLoopSeconds, [](float t) { return Wave(t, 6200); }), 0.35f);
        return loop;
    });
}

AudioClipPtr BoostRoar() {
    return Loop("Boost roar", kLoopSeconds, 0.3f, [] {
        Samples loop = Hiss(Filter::LowPass(420.f, 1.5f), 14);
        Mix(loop, Hiss(Filter::BandPass(4200.f, 1.f), 15), 0.4f);
        return loop;
    });
}

AudioClipPtr ReverseWhine() {
    return Loop("Reverse whine", kLoopSeconds, 0.12f, [] {
        return Render(kLoopSeconds,
                      [](float t) { return (Wave(t, 1400) + 0.4f * Wave(t, 2800)) * (0.8f + 0.2f * Wave(t, 38)); });
    });
}

AudioClipPtr RevLimiter() {
    return Loop("Rev limiter", kLoopSeconds, 0.15f, [] {
        // The clamp silences the negative half of each wave and flattens the top of the other,
        // which chops the noise into 14 bursts a second.
        return Shaped(Hiss(Filter::BandPass(520.f, 1.5f), 16), [](float t) { return Clamp01(Wave(t, 28) * 3.f); });
    });
}

AudioClipPtr Knock(Force force) {
    const float weight = Weight(force);
    // The weight is in the name because it changes the samples. A harder knock starts lower, at
    // 105 Hz for weight 3 against 135 for weight 1, and dies more slowly.
    return OneShot(fmt::format("Knock {}", weight), 0.3f, 0.15f + 0.1f * weight, [=] {
        Samples sound = Sweep(0.3f, 150.f - 15.f * weight, 52.f, 0.02f + 0.012f * weight);
        Mix(sound, Burst(0.15f, Filter::LowPass(350.f * weight), 0.015f, 17), 0.5f);
        return sound;
    });
}

AudioClipPtr Hit(Force force) {
    const float weight = Weight(force), seconds = 0.4f * weight;
    return OneShot(fmt::format("Hit {}", weight), seconds, 0.3f + 0.1f * weight, [=] {
        Samples sound = Sweep(seconds, 140.f, 45.f, 0.035f * weight);
        Mix(sound, Burst(seconds, Filter::LowPass(900.f * weight), 0.03f * weight, 18), 0.9f);
        // The pieces grow with the square of the weight: 3, 12 or 27.
        Scatter(sound, int(3.f * weight * weight), 0.12f * weight, 190.f, 650.f * weight, 0.025f, 0.22f);
        // Heavier hits are clipped harder, which roughens them; their loudness is set by the peak
        // given to OneShot.
        return Driven(std::move(sound), weight);
    });
}

AudioClipPtr Glass(Force force) {
    const float weight = Weight(force), seconds = 0.2f + 0.3f * weight;
    return OneShot(fmt::format("Glass {}", weight), seconds, 0.12f + 0.07f * weight, [=] {
        Samples sound = Burst(seconds, Filter::HighPass(2500.f), 0.025f * weight, 19);
        // Even the overtone of the highest piece, 8200 * 1.57 = 12874 Hz, stays below the 16000 Hz
        // at which Struck skips a partial.
        Scatter(sound, int(18.f * weight), 0.28f * weight, 2600.f, 8200.f, 0.022f, 0.3f);
        return sound;
    });
}

AudioClipPtr BlowOff() {
    return OneShot("Blow-off", 0.55f, 0.35f, [] {
        // The level flutters 24 times a second between 0.4 and 1.
        const auto flutter = [](float t) { return 0.7f + 0.3f * std::sin(2.f * kPi * 24.f * t); };
        return Shaped(Plucked(Filtered(Noise(0.55f, 20), Filter::BandPass(4300.f, 1.8f)), 0.015f, 0.12f), flutter);
    });
}

AudioClipPtr Backfire(int variant) {
    return OneShot(fmt::format("Backfire {}", variant), 0.3f, 0.3f, [=] {
        // The variant raises the starting pitch by 30 Hz a step and also picks other noise below,
        // so it belongs in the name.
        Samples sound = Sweep(0.3f, 210.f + 30.f * float(variant), 60.f, 0.025f);
        Mix(sound, Burst(0.25f, Filter::LowPass(1800.f), 0.02f, 21 + unsigned(variant)));
        return Driven(std::move(sound), 2.5f);
    });
}

AudioClipPtr TrunkOpening() {
    return OneShot("Trunk opening", 0.8f, 0.35f, [] {
        Samples sound = Struck(0.1f, {{310.f, 1.f, 0.015f}, {1900.f, 0.6f, 0.006f}});
        // After the click of the latch, a hiss swells from 0.08 s to its height at 0.28 s and is
        // over just before the clip ends.
        Mix(sound, Plucked(Filtered(Noise(0.7f, 30), Filter::BandPass(2400.f, 2.f)), 0.2f, 0.15f), 0.4f, 0.08f);
        return sound;
    });
}

AudioClipPtr TrunkClosing() {
    return OneShot("Trunk closing", 0.4f, 0.5f, [] {
        Samples sound = Sweep(0.4f, 115.f, 50.f, 0.06f);
        // The latch rings over the start of the thump, its higher partial dying first.
        Mix(sound, Struck(0.2f, {{240.f, 1.f, 0.03f}, {1700.f, 0.5f, 0.008f}}), 0.5f);
        return sound;
    });
}

}  // namespace art::VehicleSounds
