/*
 * Tests sound by listening to what the mixer puts out: sources play sine tones, Listen records a
 * stretch, and the strength at a frequency tells which tone is heard and how loud. Play lets time
 * pass without recording, so that a change can settle or a clip can run out. The tests of
 * timekeeping and of opening a device use no recording. Songs for the streaming test are encoded
 * on the spot in several formats.
 */
#include <sndfile.h>

#include <fstream>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/platform/Paths.h"
#include "support/Listening.h"
#include "support/Play.h"

namespace {

using namespace engine;
using test::Listen;
using test::Play;

// Shared by the samples and the encoded files, so a tone keeps its pitch through both.
constexpr int kRate = 22050;

std::vector<float> Sine(float hertz, float seconds) {
    std::vector<float> samples(std::size_t(seconds * kRate));
    // The peak is 0.5, half of full scale.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(2.f * kPi * hertz * float(i) / kRate);
    return samples;
}

AudioClipPtr Tone(float hertz, float seconds = 1.f) {
    return AudioClip::FromSamples("tone", Sine(hertz, seconds), {kRate});
}

AudioSource& Hum(float hertz, float volume = 1.f) {
    // The object belongs to the scene, so the returned reference stays good after this function
    // ends.
    AudioSource& source = SceneObject::Create("hum").Add<AudioSource>();
    source.clip = Tone(hertz);
    source.volume = volume;
    source.loop = true;
    source.Play();
    return source;
}

// Returns nothing because ASSERT_TRUE needs a void function. A failed assert leaves this helper
// but not the test that called it.
void Encode(const std::filesystem::path& path, int format, const std::vector<float>& samples) {
    std::filesystem::create_directories(path.parent_path());
    SF_INFO info{.samplerate = kRate, .channels = 1, .format = format};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_TRUE(file) << sf_strerror(nullptr);
    // With one channel a sample is a frame, so the count written equals the size of the vector.
    EXPECT_EQ(sf_write_float(file, samples.data(), std::ssize(samples)), std::ssize(samples));
    sf_close(file);
}

TEST(Audio, WithoutADeviceSourcesKeepTimeAndNothingIsGenerated) {
    bool generated = false;
    AudioSource& source = SceneObject::Create("source").Add<AudioSource>();
    // The generator notes that it was called and returns no samples; the length of 2 s is given
    // apart from it, which is how time can be kept without any sound.
    source.clip = AudioClip::Generated("lazy", 2.f, {}, [&] { return generated = true, std::vector<float>(); });
    source.pitch = 2.f;
    source.Play();
    // Sources do not follow the game's time scale: at pitch 2, half a second still moves the clip
    // on by one.
    Time::SetScale(0.f);
    Play(0.5f);
    EXPECT_NEAR(source.PlayTime(), 1.f, 0.05f);

    source.Pause();
    Play(1.f);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    // From 1 s, 0.6 s at double speed would reach 2.2, past the end at 2. The second spent paused
    // adds nothing.
    Play(0.6f);
    EXPECT_FALSE(source.IsPlaying());
    // A run that came to its end reads as at the end, so that a player can move on; a stopped one as at the start.
    EXPECT_FLOAT_EQ(source.PlayTime(), 2.f);
    source.Stop();
    EXPECT_FLOAT_EQ(source.PlayTime(), 0.f);
    EXPECT_FALSE(generated);
}

TEST(Audio, AMissingDeviceIsOnlyALogLine) {
    // OpenAL Soft chooses its backend from this variable, so it is set before the device is
    // opened; "none" matches no backend.
    setenv("ALSOFT_DRIVERS", "none", 1);
    EXPECT_FALSE(AudioOutput::OpenDevice());
    EXPECT_TRUE(test::Logged("No sound device"));
}

TEST(Audio, ARealDeviceGivesVoicesAndIsReleasedWhileTheyPlay) {
    // The null backend of OpenAL Soft opens as a device without any sound hardware.
    setenv("ALSOFT_DRIVERS", "null", 1);
    ASSERT_TRUE(AudioOutput::OpenDevice());
    // The tone loops and is not stopped, so its voice is still in use when the test ends.
    Hum(400.f);
    Play(0.1f);
    EXPECT_EQ(AudioOutput::VoicesInUse(), 1);
}

TEST(Audio, PitchShiftsTheToneAndZeroIsSilence) {
    AudioSource& source = Hum(400.f);
    source.pitch = 1.5f;
    const auto heard = Listen(0.3f);
    EXPECT_GT(heard.Strength(600.f), 0.15f);
    EXPECT_LT(heard.Strength(400.f), 0.01f);

    source.pitch = 0.f;
    Play(0.1f);
    EXPECT_LT(Listen(0.1f).Peak(), 1e-3f);
    // Pitch 0 holds the clip still but does not end it.
    EXPECT_TRUE(source.IsPlaying());
}

TEST(Audio, NestedGroupsAddTheirDecibels) {
    AudioMixer mixer;
    const AudioGroupPtr inner = mixer.AddGroup("inner", "Inner", mixer.AddGroup("outer", "Outer"));
    Hum(400.f).group = inner;
    const float full = Listen(0.2f).Loudness();
    mixer.SetFloat("Outer", -14.f);
    mixer.SetFloat("Inner", -6.f);
    Play(0.1f);
    // The levels add up to -20 dB, which is a tenth of the amplitude.
    EXPECT_NEAR(Listen(0.2f).Loudness() / full, 0.1f, 0.01f);
    EXPECT_FALSE(mixer.SetFloat("Unknown", 0.f));
}

TEST(Audio, OneShotsOverlapEndAndStopWithTheirObject) {
    AudioSource& source = SceneObject::Create("source").Add<AudioSource>();
    source.PlayOneShot(Tone(300.f, 0.3f));
    source.PlayOneShot(Tone(900.f, 5.f), 0.5f);
    const auto both = Listen(0.2f);
    EXPECT_NEAR(both.Strength(900.f) / both.Strength(300.f), 0.5f, 0.05f);
    // With the 0.2 s of listening this makes 0.4 s, past the end of the 0.3 s tone; the long one
    // keeps its voice until its object is switched off.
    Play(0.2f);
    EXPECT_EQ(AudioOutput::VoicesInUse(), 1);
    source.object().SetActive(false);
    EXPECT_EQ(AudioOutput::VoicesInUse(), 0);
}

TEST(Audio, APlacedSoundComesFromItsSideAndFadesAsTheListenerMovesAway) {
    SceneObject::Create("near").Add<AudioListener>();
    AudioSource::PlayClipAtPoint(Tone(400.f), {5, 0, 0});
    const auto near = Listen(0.2f);
    EXPECT_GT(test::RootMeanSquare(near.right), 3.f * test::RootMeanSquare(near.left));

    SceneObject& far = SceneObject::Create("far");
    far.transform().SetPosition({-45, 0, 0});
    far.Add<AudioListener>();
    Play(0.1f);
    // The sound was 5 away and is now 50 from the newer listener; loudness falls with the inverse
    // of distance, 5 / 50 = 0.1.
    EXPECT_NEAR(Listen(0.2f).Loudness() / near.Loudness(), 0.1f, 0.01f);
    Play(1.f);
    // The source made for this one sound goes away with its object once the clip is over.
    EXPECT_FALSE(Scenes::Find<AudioSource>());
}

TEST(Audio, TheQuietestSoundLosesItsVoiceUntilThereIsRoom) {
    Hum(1500.f, 0.01f);
    std::vector<Ref<AudioSource>> crowd;
    // Together with the quiet tone this is one source more than there are voices, and each of
    // these is twice as loud as it.
    for (int i = 0; i < AudioOutput::kVoices; ++i) crowd.emplace_back(Hum(200.f, 0.02f));
    EXPECT_LT(Listen(0.2f).Strength(1500.f), 5e-4f);
    EXPECT_EQ(AudioOutput::VoicesInUse(), AudioOutput::kVoices);
    crowd.front()->Stop();
    // The quiet source was still playing without a voice, so it is heard again without a new call
    // to Play.
    EXPECT_GT(Listen(0.2f).Strength(1500.f), 1.5e-3f);
}

TEST(Audio, AFileOfAnyFormatStreamsSeeksAndEnds) {
    constexpr std::pair<const char*, int> kSongs[] = {{"song.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
                                                      {"song.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
                                                      {"song.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
                                                      {"song.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III}};
    // Two seconds at 300 Hz, then two at 800 Hz: the pitch heard tells which part of the file is
    // playing.
    std::vector<float> samples = Sine(300.f, 2.f);
    std::ranges::copy(Sine(800.f, 2.f), std::back_inserter(samples));
    AudioSource& source = SceneObject::Create("radio").Add<AudioSource>();
    for (const auto& [name, format] : kSongs) {
        SCOPED_TRACE(name);
        Encode(Paths::Data() / name, format, samples);
        source.clip = AudioClip::FromFile(Paths::Data() / name);
        ASSERT_TRUE(source.clip);
        // A thousandth of a second is 22 samples, so padding added by a lossy format must not show
        // in the length.
        EXPECT_NEAR(source.clip->Length(), 4.f, 1e-3f);
        source.Play();
        EXPECT_GT(Listen(1.2f).Strength(300.f), 0.15f);
        source.SetPlayTime(3.f);
        EXPECT_GT(Listen(0.5f).Strength(800.f), 0.15f);
        // From 3 s, 0.5 s of listening and 0.7 s more pass the end at 4 s.
        Play(0.7f);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST(Audio, AFileThatIsNotSoundIsRefused) {
    std::filesystem::create_directories(Paths::Data());
    // The name promises a format that the content does not have, so the refusal must come from
    // reading the file.
    std::ofstream(Paths::Data() / "notes.ogg") << "not sound at all";
    EXPECT_FALSE(AudioClip::FromFile(Paths::Data() / "notes.ogg"));
    EXPECT_TRUE(test::Logged("Cannot play"));
}

}  // namespace
