/*
 * Composes the looping menu tune from tables of chords, melody and rhythm, with struck tones for
 * guitar, bass and vibraphone and filtered noise for the shaker. Positions are counted in eighths
 * and turned into seconds by TimeOf. MenuMusic starts with a silent buffer of the full length, and
 * the parts are then added to it in place with MixAround. Notes that ring past the last bar so
 * continue under the first, which closes the loop.
 */
#include <array>

#include "art/sound/GameSounds.h"
#include "art/sound/Synth.h"

namespace art::GameSounds {

using namespace synth;

namespace {

constexpr float kEighth = 0.25f;  // 120 beats a minute
constexpr int kEighthsPerBar = 8;

// Pitches are note numbers as NoteHertz takes them. The chords leave out the root, which the bass
// plays. The fifth may lie below the root, as 38 does under 43, which keeps the bass between 36
// and 48.
struct Bar {
    int root, fifth;
    std::array<int, 4> chord;
};

constexpr auto kBars = std::to_array<Bar>({
    {41, 48, {57, 60, 64, 67}},  // Fmaj9
    {38, 45, {57, 60, 64, 65}},  // Dm9
    {43, 38, {58, 62, 65, 69}},  // Gm9
    {36, 43, {58, 62, 64, 69}},  // C13
    {45, 40, {55, 60, 64, 67}},  // Am7
    {38, 45, {54, 60, 63, 69}},  // D7(b9)
    {43, 38, {58, 62, 65, 69}},  // Gm9
    {36, 43, {58, 61, 64, 67}},  // C7(b9)
});
// Eight bars of eight eighths at 0.25 s make 16 s.
constexpr float kSeconds = kEighth * kEighthsPerBar * kBars.size();

// The eighth counts from the start of the song, not of the bar: 59 is eighth 3 of the last bar, at
// 14.75 s.
struct Note {
    int eighth, pitch;
};

constexpr auto kMelody = std::to_array<Note>({
    {1, 72},  {2, 76},  {3, 79},  {6, 76},  {9, 77},  {11, 76}, {13, 72}, {17, 70},
    {18, 74}, {19, 77}, {22, 81}, {25, 79}, {27, 76}, {33, 79}, {35, 76}, {37, 72},
    {40, 75}, {43, 72}, {45, 69}, {49, 70}, {51, 74}, {53, 77}, {56, 76}, {59, 73},
});

/// The bossa's two-bar figures, as eighths.
constexpr std::array kStrums{0, 3, 6, 9, 11, 14};
// Like the strums, these count through two bars, so 10 and 13 fall in the second.
constexpr std::array kRimClicks{0, 3, 6, 10, 13};

Samples NylonString(int note, float decay) {
    const float hertz = NoteHertz(note);
    return Struck(decay * 7.f, {{hertz, 1.f, decay},
                                {hertz * 2.f, 0.5f, decay * 0.6f},
                                {hertz * 3.f, 0.25f, decay * 0.35f},
                                {hertz * 5.f, 0.08f, decay * 0.15f}});
}

Samples Vibraphone(int note) {
    const float hertz = NoteHertz(note);
    // The second partial is 0.4 percent sharp and beats slowly against the first, about 1.8 times
    // a second at 440 Hz.
    return Struck(2.5f, {{hertz, 1.f, 0.4f}, {hertz * 1.004f, 0.4f, 0.4f}, {hertz * 4.f, 0.14f, 0.08f}});
}

// An eighth past the end of the bar is fine and runs on into the next ones; the melody relies on
// this by passing bar 0 throughout.
float TimeOf(std::size_t bar, int eighth) {
    return float(int(bar) * kEighthsPerBar + eighth) * kEighth;
}

void AddGuitar(Samples& song, std::size_t bar) {
    constexpr float kStringToString = 0.008f;
    Samples strum;
    for (std::size_t string = 0; string < kBars[bar].chord.size(); ++string) {
        Mix(strum, NylonString(kBars[bar].chord[string], 0.2f), 1.f, float(string) * kStringToString);
    }
    for (const int eighth : kStrums) {
        // Even bars take the strums 0, 3 and 6. Odd bars take 9, 11 and 14, which the remainder
        // turns into 1, 3 and 6 within the bar.
        if (std::size_t(eighth / kEighthsPerBar) == bar % 2)
            MixAround(song, strum, 0.16f, TimeOf(bar, eighth % kEighthsPerBar));
    }
}

void AddBass(Samples& song, std::size_t bar) {
    MixAround(song, NylonString(kBars[bar].root, 0.35f), 0.55f, TimeOf(bar, 0));
    // A short, soft pickup into the longer fifth on the next eighth.
    MixAround(song, NylonString(kBars[bar].fifth, 0.1f), 0.3f, TimeOf(bar, 3));
    MixAround(song, NylonString(kBars[bar].fifth, 0.3f), 0.5f, TimeOf(bar, 4));
}

void AddPercussion(Samples& song) {
    const Samples shaker = Plucked(Filtered(Noise(0.2f, 1), Filter::HighPass(6000.f)), 0.012f, 0.025f);
    const Samples rim = Struck(0.1f, {{1700.f, 1.f, 0.008f}, {780.f, 0.7f, 0.012f}});
    // The patterns span two bars, so the number of bars must be even; with an odd one the last
    // pass would wrap onto the opening bar.
    for (std::size_t bar = 0; bar < kBars.size(); bar += 2) {
        for (int eighth = 0; eighth < 2 * kEighthsPerBar; ++eighth)
            MixAround(song, shaker, eighth % 2 ? 0.05f : 0.09f, TimeOf(bar, eighth));
        for (const int eighth : kRimClicks) MixAround(song, rim, 0.1f, TimeOf(bar, eighth));
    }
}

}  // namespace

engine::AudioClipPtr MenuMusic() {
    return Loop("Menu music", kSeconds, 0.5f, [] {
        // MixAround never grows its target and takes a remainder by its size, so the buffer needs
        // its full length before the first note.
        Samples song(SampleCount(kSeconds));
        for (std::size_t bar = 0; bar < kBars.size(); ++bar) {
            AddGuitar(song, bar);
            AddBass(song, bar);
        }
        for (const Note& note : kMelody) MixAround(song, Vibraphone(note.pitch), 0.28f, TimeOf(0, note.eighth));
        AddPercussion(song);
        return song;
    });
}

}  // namespace art::GameSounds
