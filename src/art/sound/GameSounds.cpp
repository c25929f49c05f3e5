/*
 * Makes the short sounds of the interface and of people on foot from struck partials, sweeps and
 * filtered noise. Bell and Arpeggio serve the tuneful ones, and Step serves footsteps, jumps and
 * landings. Each public function passes OneShot a name, a length, a peak and a maker. The levels
 * inside a maker therefore matter only relative to each other, and a sound that rings past its
 * length is cut and faded out.
 */
#include "art/sound/GameSounds.h"

#include <fmt/core.h>

#include "art/sound/Synth.h"

namespace art::GameSounds {

using namespace engine;
using namespace synth;

namespace {

// Six decays bring the main partial down to e^-6, about 0.0025 of its start, before the samples
// end. The upper partials die sooner, so the tone mellows as it rings.
Samples Bell(int note, float decay) {
    const float hertz = NoteHertz(note);
    return Struck(decay * 6.f,
                  {{hertz, 1.f, decay}, {hertz * 2.f, 0.3f, decay * 0.5f}, {hertz * 4.1f, 0.12f, decay * 0.2f}});
}

Samples Arpeggio(std::initializer_list<int> notes, float gap, float decay) {
    Samples sound;
    float at = 0.f;
    for (const int note : notes) {
        // Mix lengthens the sound as needed, so earlier notes ring on beneath later ones. For the
        // two notes of Chime that makes 0.13 + 6 * 0.17 = 1.15 s, which OneShot trims to 1 s.
        Mix(sound, Bell(note, decay), 1.f, at);
        at += gap;
    }
    return sound;
}

/// Heel, then sole. `weight` deepens and lengthens it.
Samples Step(Surface surface, float weight, unsigned seed) {
    // Seeds five apart share a tone but not their noise: footstep variants 0 to 4 give 1.00 to
    // 1.28, and variant 5 is back at 1.00.
    const float tone = 1.f + 0.07f * float(seed % 5);
    // A landing of weight 1.8 starts at 150 / 1.8 = 83 Hz and sinks to 60. A weight above 2.5
    // could start below 60 and turn the fall into a rise.
    Samples sound = Sweep(0.2f, 150.f * tone / weight, 60.f, 0.018f * weight);
    if (surface == Surface::Paved) {
        Mix(sound, Burst(0.08f, Filter::BandPass(1500.f * tone, 1.2f), 0.008f, seed), 0.8f);
        // The sole comes 0.045 s after the heel, with the next seed so that it is not the same
        // noise again.
        Mix(sound, Burst(0.15f, Filter::BandPass(2600.f * tone, 0.8f), 0.016f * weight, seed + 1), 0.3f, 0.045f);
    } else {
        Mix(sound, Plucked(Filtered(Noise(0.3f, seed), Filter::BandPass(1900.f * tone, 0.6f)), 0.02f, 0.04f * weight),
            0.9f);
    }
    return sound;
}

}  // namespace

AudioClipPtr Click() {
    return OneShot("Click", 0.08f, 0.35f, [] {
        return Struck(0.08f, {{1150.f, 1.f, 0.009f}, {2400.f, 0.4f, 0.004f}, {520.f, 0.5f, 0.014f}});
    });
}

AudioClipPtr ClickBlocked() {
    return OneShot("Click blocked", 0.15f, 0.4f, [] { return Sweep(0.15f, 260.f, 150.f, 0.035f); });
}

AudioClipPtr ClickConfirm() {
    return OneShot("Click confirm", 0.45f, 0.35f, [] { return Arpeggio({79, 86}, 0.07f, 0.07f); });
}

AudioClipPtr DialogPop() {
    // The rising pitch sets this apart from ClickBlocked, which falls.
    return OneShot("Dialog pop", 0.2f, 0.4f, [] { return Sweep(0.2f, 330.f, 980.f, 0.035f); });
}

AudioClipPtr DialogBlocked() {
    return OneShot("Dialog blocked", 0.55f, 0.4f, [] { return Arpeggio({62, 58}, 0.12f, 0.08f); });
}

AudioClipPtr Cash() {
    return OneShot("Cash", 0.9f, 0.45f, [] {
        Samples sound = Burst(0.1f, Filter::BandPass(1800.f, 1.f), 0.015f, 1);
        Mix(sound, Burst(0.1f, Filter::BandPass(3200.f, 1.5f), 0.02f, 2), 0.7f, 0.05f);
        // The ring starts 0.11 s in, after the two bursts of noise.
        Mix(sound, Struck(0.8f, {{2093.f, 1.f, 0.18f}, {2637.f, 0.7f, 0.15f}, {5560.f, 0.3f, 0.07f}}), 0.7f, 0.11f);
        return sound;
    });
}

AudioClipPtr Coin() {
    return OneShot("Coin", 0.4f, 0.3f, [] { return Arpeggio({91, 96}, 0.045f, 0.06f); });
}

AudioClipPtr CameraShutter() {
    return OneShot("Camera shutter", 0.22f, 0.5f, [] {
        Samples sound = Burst(0.08f, Filter::BandPass(3400.f, 1.5f), 0.01f, 3);
        Mix(sound, Burst(0.1f, Filter::BandPass(2100.f, 1.5f), 0.016f, 4), 0.9f, 0.085f);
        return sound;
    });
}

AudioClipPtr Chime() {
    return OneShot("Chime", 1.f, 0.4f, [] { return Arpeggio({81, 88}, 0.13f, 0.17f); });
}

AudioClipPtr Fanfare() {
    return OneShot("Fanfare", 1.6f, 0.5f, [] { return Arpeggio({72, 76, 79, 84, 88}, 0.09f, 0.25f); });
}

AudioClipPtr Footstep(Surface surface, int variant) {
    // The variant is in the name, so every new number adds a clip that is kept. Callers do well to
    // draw from a small range.
    return OneShot(fmt::format("Footstep {} {}", int(surface), variant), 0.22f, 0.3f,
                   [=] { return Step(surface, 1.f, 10 + unsigned(variant)); });
}

AudioClipPtr Jump(Surface surface) {
    return OneShot(fmt::format("Jump {}", int(surface)), 0.22f, 0.3f, [=] { return Step(surface, 0.7f, 7); });
}

AudioClipPtr Landing(Surface surface) {
    return OneShot(fmt::format("Landing {}", int(surface)), 0.3f, 0.5f, [=] { return Step(surface, 1.8f, 5); });
}

AudioClipPtr CarDoor() {
    return OneShot("Car door", 0.4f, 0.6f, [] {
        Samples sound = Sweep(0.4f, 130.f, 58.f, 0.055f);
        Mix(sound, Burst(0.25f, Filter::LowPass(700.f), 0.035f, 6), 0.8f);
        // The latch: a narrow, high tick 0.03 s behind the thump.
        Mix(sound, Burst(0.06f, Filter::BandPass(2700.f, 3.f), 0.008f, 7), 0.35f, 0.03f);
        return sound;
    });
}

}  // namespace art::GameSounds
