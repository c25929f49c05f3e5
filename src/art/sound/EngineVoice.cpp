/*
 * Builds the running, starting, stopping and horn sounds of an engine from a handful of numbers
 * read from JSON. The engine sounds are put together from single firings: Firing makes one,
 * RunningEngine lays many around a loop, and Turning strings them along a timeline of changing
 * speed. The table of voices is read once, on the first lookup, and then kept. The public sound
 * methods hand a name and a maker function to Loop or OneShot, which share the finished clip under
 * that name.
 */
#include "art/sound/EngineVoice.h"

#include <fmt/core.h>

#include <map>

#include "art/sound/Synth.h"
#include "engine/data/DataFile.h"
#include "engine/math/Random.h"

namespace art {

using namespace engine;
using namespace synth;

namespace {

// At 1.2 s the loop holds rpm / 100 * cylinders firings, a whole number for any multiple of 100
// rpm. Four cylinders at 900 rpm fire 30 times a second, so 36 times in the loop.
constexpr float kLoopSeconds = 1.2f;
constexpr float kIdleRpm = 900.f;

// The transparent std::less<> lets the map be searched with a string_view without building a
// string. The cylinder count must be at least 1: RunningEngine takes a remainder by it and Turning
// divides by it.
std::map<std::string, EngineVoice, std::less<>> ReadVoices() {
    std::map<std::string, EngineVoice, std::less<>> voices;
    for (const auto& [name, data] : DataFile::Load("driving/engines.json").Members()) {
        voices[name] = {.name = name,
                        .cylinders = data["cylinders"].Int(1, 12),
                        .exhaust = data["exhaust"].Float(30.f, 400.f),
                        .lope = data["lope"].Float(0.f, 1.f),
                        .rasp = data["rasp"].Float(0.f, 1.f),
                        .clatter = data["clatter"].Float(0.f, 1.f),
                        .horn = data["horn"].Float(100.f, 1000.f)};
    }
    return voices;
}

/// One cylinder firing: the pipe rings, gas hisses out, and the block knocks.
Samples Firing(const EngineVoice& voice, float rpm, float load, unsigned seed) {
    constexpr float kSeconds = 0.06f;
    // Hotter gas rings higher, which also narrows the gap that bending one loop towards the next has to bridge.
    const float pipe = voice.exhaust * std::pow(rpm / kIdleRpm, 0.35f);
    // Load brightens the sound: edge runs from 0.35 off load to 0.7 + rasp at full load. The top
    // partial takes its square, so it fades fastest as the load drops.
    const float edge = Lerp(0.35f, 0.7f + voice.rasp, load);
    Samples sound = Struck(kSeconds, {{pipe, 1.f, 0.008f},
                                      {pipe * 2.3f, 0.6f * edge, 0.006f},
                                      {pipe * 4.2f, 0.35f * edge, 0.004f},
                                      {pipe * 7.4f, 0.2f * edge * edge, 0.002f}});
    Mix(sound, Burst(kSeconds, Filter::BandPass(pipe * 9.f, 0.7f), 0.004f, seed), (0.06f + 0.3f * voice.rasp) * edge);
    Mix(sound, Burst(kSeconds, Filter::BandPass(2600.f, 2.5f), 0.0025f, seed + 1), voice.clatter, 0.002f);
    return sound;
}

Samples RunningEngine(const EngineVoice& voice, float rpm, float load) {
    constexpr unsigned kVariants = 7;
    std::vector<Samples> firings;
    // Firing uses its seed and the one after it, so steps of two keep the variants from sharing
    // noise.
    for (unsigned i = 0; i < kVariants; ++i) firings.push_back(Firing(voice, rpm, load, 2 * i));

    // A four-stroke fires every cylinder once in two turns. No two cylinders are quite alike, which is the growl.
    const float hertz = rpm / 120.f * float(voice.cylinders);
    Random random(3);
    std::vector<Vec2> cylinders;  // lateness in firings, and strength
    for (int i = 0; i < voice.cylinders; ++i)
        cylinders.push_back({voice.lope * random.Range(0.f, 0.3f), 1.f - voice.lope * random.Range(0.f, 0.8f)});

    Oscillator crank;
    Samples loop = Render(kLoopSeconds, [&](float) { return 0.3f * crank.Sine(hertz); });
    // Rounding matters because the float product may fall just short of a whole number, and a cast
    // would then drop a firing. At 30 firings a second, firing 5 on a cylinder that is 0.15 late
    // starts at about 5.15 / 30 = 0.172 s.
    for (int i = 0; i < RoundToInt(hertz * kLoopSeconds); ++i) {
        const Vec2 cylinder = cylinders[std::size_t(i % voice.cylinders)];
        MixAround(loop, random.Pick(firings), cylinder.y * random.Range(0.82f, 1.f),
                  (float(i) + cylinder.x + random.Range(0.f, 0.03f)) / hertz);
    }
    // The high-pass clears the lowest rumble before the clipping, and the low-pass comes after it
    // because tanh adds overtones. Both go through FilteredLoop to keep the seam closed.
    loop = Driven(FilteredLoop(std::move(loop), Filter::HighPass(25.f)), 1.f + load * (0.6f + voice.rasp));
    return FilteredLoop(std::move(loop), Filter::LowPass(Lerp(2200.f, 4800.f, load)));
}

/// Firings at a speed and a strength that change with time.
Samples Turning(const EngineVoice& voice, float seconds, const Curve& rpm, const Curve& strength) {
    const Samples firing = Firing(voice, kIdleRpm, 0.5f, 1);
    Samples sound;
    // The gap to the next firing follows from the speed at this one: 0.033 s for four cylinders at
    // 900 rpm. The rpm curve must stay above zero, since a negative speed would move t backwards.
    for (float t = 0.f; t < seconds; t += 120.f / (rpm.Evaluate(t) * float(voice.cylinders)))
        Mix(sound, firing, strength.Evaluate(t), t);
    return sound;
}

const std::map<std::string, EngineVoice, std::less<>>& Voices() {
    // Read on the first call and kept until the program ends, so the references that Named gives
    // out stay valid.
    static const auto voices = ReadVoices();
    return voices;
}

}  // namespace

bool EngineVoice::Exists(std::string_view name) {
    return Voices().contains(name);
}

const EngineVoice& EngineVoice::Named(std::string_view name) {
    const auto& voices = Voices();
    const auto found = voices.find(name);
    if (found == voices.end())
        throw DataError(fmt::format("driving/engines.json: expected an engine named \"{}\"", name));
    return found->second;
}

// Speed and load are part of the name because clips are shared by name. The maker holds a copy of
// the voice, so it does not need this object to be alive when it runs.
AudioClipPtr EngineVoice::Running(int rpm, bool onLoad) const {
    return Loop(fmt::format("Engine {} {} {}", name, rpm, onLoad), kLoopSeconds, 0.45f,
                [=, voice = *this] { return RunningEngine(voice, float(rpm), float(onLoad)); });
}

AudioClipPtr EngineVoice::Starting() const {
    return OneShot("Start " + name, 1.1f, 0.4f, [voice = *this] {
        constexpr float kCatch = 0.45f;  // seconds on the starter motor
        Oscillator motor;
        Samples starter = Render(kCatch + 0.1f, [&](float t) {
            const float labour = 0.5f + 0.5f * std::sin(t * 2.f * kPi * 9.f);
            return motor.Saw(190.f + 70.f * labour) * (0.5f + 0.5f * labour) * InverseLerp(kCatch + 0.1f, kCatch, t);
        });
        // The first firings come at 0.4 s, while the starter is still turning; it fades out
        // between 0.45 and 0.55 s. The engine flares to 1700 rpm, then settles towards idle as it
        // fades away.
        Samples sound = Turning(voice, 1.1f, Curve::Linear({{kCatch - 0.05f, 280}, {0.65f, 1700}, {1.1f, 950}}),
                                Curve::Linear({{kCatch - 0.05f, 0.4f}, {0.55f, 1}, {1.1f, 0}}));
        Mix(sound, Filtered(std::move(starter), Filter::BandPass(1100.f, 1.2f)), 1.1f);
        return sound;
    });
}

AudioClipPtr EngineVoice::Stopping() const {
    return OneShot("Stop " + name, 0.7f, 0.25f, [voice = *this] {
        // The firings end by 0.6 s, which leaves the last one room to ring out in the 0.7 s clip.
        return Turning(voice, 0.6f, Curve::Linear({{0, kIdleRpm}, {0.6f, 180}}), Curve::Linear({{0, 1}, {0.6f, 0.2f}}));
    });
}

AudioClipPtr EngineVoice::Horn() const {
    constexpr float kSeconds = 0.5f, kMajorThird = 1.25f;
    return OneShot("Horn " + name, kSeconds, 0.4f, [hertz = horn] {
        // Each note needs its own oscillator, as the phase is kept inside. Clipping the sum rather
        // than the single notes makes them grate on each other, and the 0.01 s rise avoids a click
        // at the start.
        Oscillator low, high;
        Samples sound = Render(
            kSeconds, [&](float t) { return (low.Saw(hertz) + high.Saw(hertz * kMajorThird)) * Clamp01(t / 0.01f); });
        return Filtered(Driven(std::move(sound), 2.f), Filter::LowPass(2400.f, 2.f));
    });
}

}  // namespace art
