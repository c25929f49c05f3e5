#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/input/InputEvents.h"
#include "engine/platform/Paths.h"
#include "media_tools/music/MusicPlayerCar.h"
#include "media_tools/music/MusicPlayerData.h"
#include "media_tools/music/MusicPlayerManager.h"
#include "media_tools/music/MusicPlayerUI.h"
#include "pilot/Pilot.h"

using namespace engine;
using KorvelStudios::MusicPlayer::MusicPlayerCar;
using KorvelStudios::MusicPlayer::MusicPlayerData;
using KorvelStudios::MusicPlayer::MusicPlayerGameplayUI;

// The player's own music, as if it lay in a folder of the computer.

namespace pilot {
namespace {

constexpr int kRate = 22050;

std::vector<float> Tone(float hertz, float seconds) {
    std::vector<float> samples(std::size_t(seconds * kRate));
    for (std::size_t at = 0; at < samples.size(); ++at)
        samples[at] = 0.3f * std::sin(2.f * kPi * hertz * float(at) / float(kRate));
    return samples;
}

void Write(const std::filesystem::path& file, float hertz, float seconds, SoundFileType type) {
    if (!WriteSoundFile(file, Tone(hertz, seconds), {.sampleRate = kRate, .channels = 1}, type))
        Fail("cannot write {}", file.string());
}

/// Two short WAV tones and a longer MP3 one in a folder of the data folder, with a name and a size that an import
/// refuses.
const Step seedMusicFiles("seed-music-files FOLDER", [](const Line& line) {
    const std::filesystem::path folder = Paths::Data() / std::string(line.Text(0));
    std::filesystem::create_directories(folder);
    Write(folder / "Abertura.wav", 440.f, 4.f, SoundFileType::Wav);
    Write(folder / "Baião curto.wav", 660.f, 1.5f, SoundFileType::Wav);
    Write(folder / "Cidade à noite.mp3", 550.f, 30.f, SoundFileType::Mp3);
    // What the import must refuse.
    Write(folder / "Gravação.m4a.mp3", 300.f, 0.5f, SoundFileType::Mp3);
    Write(folder / "Grande demais.wav", 300.f, 0.5f, SoundFileType::Wav);
    std::filesystem::resize_file(folder / "Grande demais.wav", 16'384'000);
});

/// Types the full path of a folder of the data folder, which a script cannot know ahead.
const Step typeDataPath("type-data-path FOLDER", [](const Line& line) {
    InputEvents::Text((Paths::Data() / std::string(line.Text(0))).string());
    RunFrames(2);
});

/// The speaker of the car that the music player plays through.
const MusicPlayerCar* Speaker() {
    const auto* car = dynamic_cast<const MusicPlayerCar*>(MusicPlayerManager::targetPlayer.Get());
    return car && car->source ? car : nullptr;
}

const Reading playing("music.playing", [] { return Json(Speaker() && Speaker()->source->IsPlaying()); });
const Reading track("music.track", [] {
    const MusicPlayerCar* car = Speaker();
    return Json(car && car->source->clip ? car->source->clip->Name() : std::string());
});
const Reading index("music.index", [] { return Json(MusicPlayerManager::playlistIndex); });
const Reading tracks("music.tracks", [] { return Json(MusicPlayerData::Count()); });
const Reading wanted("music.wanted", [] { return Json(MusicPlayerManager::isPlaying); });
/// Whether the in-car music buttons are out.
const Reading panel("music.panel", [] {
    const auto found = Scenes::FindAll<MusicPlayerGameplayUI>();
    if (found.empty()) Fail("this scene has no in-car music buttons");
    return Json(found.front()->buttonsPanel && found.front()->buttonsPanel->ActiveInHierarchy());
});

}  // namespace
}  // namespace pilot
