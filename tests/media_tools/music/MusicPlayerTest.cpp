/*
 * Plays generated tones through the music player and checks the playlist, the loading and the car
 * that sounds. Paths go in through ImportPaths and are stored as JSON text in the preferences.
 * LoadMusic then turns an index into a cached clip over several frames, and a MusicPlayerCar plays
 * that clip from its own source. The manager's state is static and shared by all of these steps,
 * so the tests wait for `isLoadingMusic` to drop before they rely on a clip. The last test checks
 * where the playlist panel stands among its siblings.
 */
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "media_tools/music/MusicPlayerCar.h"
#include "media_tools/music/MusicPlayerData.h"
#include "media_tools/music/MusicPlayerManager.h"
#include "media_tools/music/MusicPlayerUI.h"
#include "shell/flow/GameState.h"
#include "support/Listening.h"
#include "support/Play.h"

using namespace engine;
using namespace KorvelStudios;
using namespace KorvelStudios::MusicPlayer;
using test::Logged, test::Play, test::PlayUntil;

namespace {

constexpr int kRate = 22050;

std::string WriteTone(const std::filesystem::path& file, float hertz, float seconds) {
    std::filesystem::create_directories(file.parent_path());
    // The length fixes the number of samples: 0.6 seconds at 22050 per second gives 13230.
    std::vector<float> samples(std::size_t(seconds * kRate));
    for (std::size_t at = 0; at < samples.size(); ++at)
        samples[at] = 0.5f * std::sin(2.f * kPi * hertz * float(at) / float(kRate));
    EXPECT_TRUE(WriteSoundFile(file, samples, {.sampleRate = kRate, .channels = 1}, SoundFileType::Wav));
    return file.string();
}

/// A file of that many bytes, whose contents do not matter.
std::string Sized(const std::filesystem::path& file, std::uintmax_t bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The tone gives the file a genuine sound header, and the resize then cuts it or pads it to
    // the exact byte count.
    WriteTone(file, 440.f, 0.1f);
    std::filesystem::resize_file(file, bytes);
    return file.string();
}

class MusicPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        // The tests run as if a race or drive were in progress, and this is set before the manager
        // comes to life.
        GameState::SetGameplayState(true);
        SceneObject::Create("MusicPlayer").Add<MusicPlayerManager>();
    }

    std::filesystem::path Folder() const { return Paths::Data() / "songs"; }

    /// Three tracks, the last one long.
    void ImportThree() {
        MusicPlayerManager::ImportPaths({WriteTone(Folder() / "a.wav", 300.f, 0.6f),
                                         WriteTone(Folder() / "b.wav", 500.f, 0.6f),
                                         WriteTone(Folder() / "c.wav", 700.f, 5.f)});
    }

    // Builds a car with a partly spatial speaker that is at full strength within 3 units and has
    // faded by 25. The car made last is the one that plays.
    static MusicPlayerCar& Car(Vec3 at) {
        SceneObject& car = SceneObject::Create("car");
        car.transform().SetPosition(at);
        auto& source = car.AddChild("speaker").Add<AudioSource>();
        source.spatialBlend = 0.6f;
        source.minDistance = 3.f;
        source.maxDistance = 25.f;
        auto& music = car.Add<MusicPlayerCar>();
        music.source = source;
        return music;
    }

    /// Loads the track and then asks for music, as a player who taps a row and then play.
    static void PlayTrack(int index) {
        MusicPlayerManager::LoadMusic(index);
        // Asking for music while the load is still running would act before the clip is there, so
        // the load has to end first.
        ASSERT_TRUE(PlayUntil([] { return !MusicPlayerManager::isLoadingMusic; }, 3.f));
        MusicPlayerManager::PlayPauseMusic();
    }

    // The clip is checked for presence before its name is read, because a source may have none,
    // for example after its track was deleted.
    static bool Playing(const MusicPlayerCar& car, std::string_view track) {
        return car.source->IsPlaying() && car.source->clip && car.source->clip->Name() == track;
    }
};

TEST_F(MusicPlayerTest, ImportRefusesByNameAndSizeAndSkipsWhatCannotBeRead) {
    const std::filesystem::path other = Paths::Data() / "elsewhere";
    // Nine paths go in and three names come out. Five are turned away, and the two called
    // twice.wav share one entry.
    MusicPlayerManager::ImportPaths({
        Sized(Folder() / "voz.m4a.mp3", 1000),       // the lower-case text anywhere in the name
        Sized(Folder() / "FITA.M4A", 1000),          // the test minds the case
        Sized(Folder() / "exact.wav", 16'383'999),   // 15 MB and a bit
        Sized(Folder() / "big.wav", 16'384'000),     // 16 MB
        Sized(Folder() / "bad\xff name.wav", 1000),  // not UTF-8, which the stored text must be
        (Folder() / "gone.wav").string(),            // no size to read
        "",                                          // nothing at all
        Sized(Folder() / "twice.wav", 1000), Sized(other / "twice.wav", 1000),  // the same name later replaces the path
    });

    EXPECT_TRUE(Logged("O Arquivo voz.m4a.mp3 não é suportado."));
    EXPECT_TRUE(Logged("O Arquivo big.wav é muito grande."));
    EXPECT_TRUE(Logged("Adicionando o arquivo exact.wav 15MB na playlist"));
    // Read from the stored text and not from memory, so this also shows that the import was saved.
    const Json stored = Json::Parse(Preferences::GetString(MusicPlayerData::kPlaylistKey));
    EXPECT_EQ(stored.Keys(), (std::vector<std::string>{"FITA.M4A", "exact.wav", "twice.wav"}));
    EXPECT_EQ(stored["twice.wav"].AsText(), (other / "twice.wav").string());
    EXPECT_FALSE(MusicPlayerManager::isLoadingMusic);
}

TEST_F(MusicPlayerTest, StoredTextThatIsNoPlaylistGivesAnEmptyOneAndAnUnknownLastTrackTheFirst) {
    // Valid JSON, but an array has no names to look tracks up by, so it must read as an empty
    // playlist.
    Preferences::SetString(MusicPlayerData::kPlaylistKey, "[\"a.wav\"]");
    MusicPlayerData::LoadFiles();
    EXPECT_EQ(MusicPlayerData::Count(), 0);

    Preferences::SetString(MusicPlayerData::kPlaylistKey, R"({"a.wav": 5, "b.wav": "/nowhere/b.wav"})");
    Preferences::SetString(MusicPlayerData::kLastMusicKey, "zzz.wav");
    MusicPlayerData::LoadFiles();
    // Starts away from 0, so that falling back to the first track can be seen.
    MusicPlayerManager::playlistIndex = 1;
    MusicPlayerManager::LoadLastMusicIndex();
    EXPECT_EQ(MusicPlayerManager::playlistIndex, 0);

    // A stored value that is not a text reads as no path.
    MusicPlayerManager::LoadMusic(0);
    // The two spaces are where the file name would stand. The message takes it from the path,
    // which is empty here, and not from the key "a.wav".
    EXPECT_TRUE(Logged("Arquivo de Audio  não encontrado."));
    EXPECT_FALSE(MusicPlayerManager::isLoadingMusic);
    MusicPlayerManager::LoadMusic(1);
    EXPECT_TRUE(Logged("Arquivo de Audio b.wav não encontrado."));
}

TEST_F(MusicPlayerTest, NextAndPreviousWrapAndAnEmptyPlaylistStopsWanting) {
    MusicPlayerManager::isPlaying = true;
    MusicPlayerManager::NextMusic();
    EXPECT_FALSE(MusicPlayerManager::isPlaying);
    MusicPlayerManager::PlayPauseMusic();
    // Play only notes the wish for music. With an empty playlist there is nothing to load, so the
    // loading flag stays down.
    EXPECT_TRUE(MusicPlayerManager::isPlaying);
    EXPECT_FALSE(MusicPlayerManager::isLoadingMusic);

    ImportThree();
    MusicPlayerManager::playlistIndex = 2;
    MusicPlayerManager::NextMusic();
    EXPECT_EQ(MusicPlayerManager::playlistIndex, 0);
    // Gives the load begun by NextMusic time to finish, because a request made during another load
    // is dropped.
    Play(1.2f);
    MusicPlayerManager::PrevMusic();
    EXPECT_EQ(MusicPlayerManager::playlistIndex, 2);
}

TEST_F(MusicPlayerTest, ALoadAskedForDuringAnotherIsDroppedAndTheNextIsCarriedOut) {
    ImportThree();
    MusicPlayerManager::LoadMusic(0);
    // Asked for in the same frame as the one before, so it is ignored. The clip, the shown name
    // and the remembered track must all stay with a.wav.
    MusicPlayerManager::LoadMusic(1);
    ASSERT_TRUE(PlayUntil([] { return !MusicPlayerManager::isLoadingMusic; }, 3.f));
    EXPECT_EQ(MusicPlayerManager::cached_clip->Name(), "a.wav");
    EXPECT_EQ(MusicPlayerManager::CurrentMusicNAME, "a.wav");
    EXPECT_EQ(Preferences::GetString(MusicPlayerData::kLastMusicKey), "a.wav");

    MusicPlayerManager::LoadMusic(1);
    ASSERT_TRUE(PlayUntil([] { return !MusicPlayerManager::isLoadingMusic; }, 3.f));
    EXPECT_EQ(MusicPlayerManager::cached_clip->Name(), "b.wav");
}

TEST_F(MusicPlayerTest, TheCarPausesWithTheGameGoesOnWhereItStoppedAndMovesOnOneTrackAtATime) {
    ImportThree();
    MusicPlayerCar& car = Car({});
    PlayTrack(2);
    ASSERT_TRUE(PlayUntil([&] { return Playing(car, "c.wav"); }, 3.f));
    EXPECT_TRUE(MusicPlayerCar::isPlaying);

    Play(0.5f);
    // A time scale of zero is how the game pauses, and the car must fall silent without anyone
    // calling the player.
    Time::SetScale(0.f);
    Play(0.2f);
    EXPECT_FALSE(car.source->IsPlaying());
    const float stopped = car.source->PlayTime();
    Play(0.5f);
    Time::SetScale(1.f);
    Play(0.1f);
    EXPECT_TRUE(car.source->IsPlaying());
    EXPECT_GE(car.source->PlayTime(), stopped);
    // Half a second passes while paused, so a track that had run on silently would be past this
    // bound of 0.3.
    EXPECT_LT(car.source->PlayTime(), stopped + 0.3f);

    // The last track ends: the first follows, then the second, each exactly one further.
    car.source->SetPlayTime(4.9f);
    ASSERT_TRUE(PlayUntil([&] { return Playing(car, "a.wav"); }, 4.f));
    EXPECT_EQ(MusicPlayerManager::playlistIndex, 0);
    ASSERT_TRUE(PlayUntil([&] { return Playing(car, "b.wav"); }, 4.f));
    // An end that was counted twice would skip b.wav and fail the wait above.
    EXPECT_EQ(MusicPlayerManager::playlistIndex, 1);
}

TEST_F(MusicPlayerTest, OutputsThatGoAreLeftAloneAndAnotherInPlayTakesOver) {
    ImportThree();
    MusicPlayerCar& own = Car({});
    MusicPlayerCar& truck = Car({4, 0, 0});  // enabled last, so it plays
    PlayTrack(2);
    ASSERT_TRUE(PlayUntil([&] { return Playing(truck, "c.wav"); }, 3.f));
    EXPECT_FALSE(own.source->IsPlaying());

    Destroy(truck.object());
    // The remaining car takes over the same track without a new call to the manager.
    ASSERT_TRUE(PlayUntil([&] { return Playing(own, "c.wav"); }, 1.f));
    MusicPlayerManager::PlayPauseMusic();
    EXPECT_FALSE(own.source->IsPlaying());
    EXPECT_FALSE(MusicPlayerManager::isPlaying);

    // With no output left, the calls reach nothing, and play and pause still counts one as set.
    Destroy(own.object());
    Play(0.1f);
    // From not playing, the first call turns the wish on and the second turns it off again, even
    // though no car is there to hear either.
    MusicPlayerManager::PlayPauseMusic();
    MusicPlayerManager::PlayPauseMusic();
    EXPECT_FALSE(MusicPlayerManager::isPlaying);
    MusicPlayerManager::PauseMusic();
    MusicPlayerManager::DeleteMusic("c.wav");
    // c.wav was the loaded track, so deleting it must also let go of the clip.
    EXPECT_FALSE(MusicPlayerManager::cached_clip);

    // A load that is cut short by its owner going still lets the next one start.
    MusicPlayerManager::LoadMusic(0);
    ASSERT_TRUE(MusicPlayerManager::isLoadingMusic);
    // The load runs on the manager's object. If its end left the flag up, each later LoadMusic
    // would be dropped as a request made during another.
    Destroy(MusicPlayerManager::Instance()->object());
    Play(0.1f);
    EXPECT_FALSE(MusicPlayerManager::isLoadingMusic);
}

TEST_F(MusicPlayerTest, DeletingThePlayingTrackSilencesTheCarAndTheNextPlayLoadsTheFirst) {
    ImportThree();
    MusicPlayerCar& car = Car({});
    PlayTrack(2);
    ASSERT_TRUE(PlayUntil([&] { return Playing(car, "c.wav"); }, 3.f));

    MusicPlayerManager::DeleteMusic("c.wav");
    EXPECT_FALSE(car.source->IsPlaying());
    // The car has to give up the clip as well as stop, or it could start the deleted track again.
    EXPECT_FALSE(car.source->clip);
    EXPECT_EQ(MusicPlayerData::Count(), 2);

    MusicPlayerManager::PlayPauseMusic();  // pauses: the player still wanted music
    MusicPlayerManager::PlayPauseMusic();
    // The deleted clip is no longer cached, so this play has to load a track, and it takes the
    // first.
    ASSERT_TRUE(PlayUntil([&] { return Playing(car, "a.wav"); }, 3.f));
}

TEST_F(MusicPlayerTest, TheTrackIsHeardFromTheCarThatPlaysItAndNotFromAnother) {
    MusicPlayerManager::ImportPaths({WriteTone(Folder() / "tone.wav", 440.f, 5.f)});
    MusicPlayerCar& other = Car({0, 0, 200});
    // Made after the other car, so this one becomes the output.
    MusicPlayerCar& own = Car({0, 0, 0});
    auto& ears = SceneObject::Create("ears").Add<AudioListener>();
    PlayTrack(0);
    ASSERT_TRUE(PlayUntil([&] { return Playing(own, "tone.wav"); }, 3.f));

    // At 1.5 units the listener is within the source's minimum distance of 3, so the tone is at
    // its loudest.
    ears.transform().SetPosition({1.5f, 0, 0});
    EXPECT_GT(test::Listen(0.3f).Strength(440.f), 0.1f);
    // The same distance from the silent car, but 200 from the playing one and so far beyond its
    // reach of 25.
    ears.transform().SetPosition({1.5f, 0, 200});
    Play(0.05f);
    EXPECT_LT(test::Listen(0.3f).Strength(440.f), 0.01f);
    EXPECT_FALSE(other.source->IsPlaying());
}

TEST(MusicPlayerUITest, ClosingPutsThePanelBackOnlyWhereTheMiniPlayerMovedIt) {
    SceneObject& sheet = SceneObject::Create("sheet");
    sheet.AddChild("menu");
    auto& panel = sheet.AddChild("playlist").Add<MusicPlayerUI>();
    sheet.AddChild("map");

    panel.Open();
    panel.Close();
    // The panel was placed between menu and map, at index 1, and a plain open and close must not
    // move it.
    EXPECT_EQ(panel.transform().SiblingIndex(), 1);

    panel.OpenOverUI();
    // Opening over the other screens makes the panel the last of three siblings, so that it is
    // drawn on top.
    EXPECT_EQ(panel.transform().SiblingIndex(), 2);
    panel.Close();
    EXPECT_EQ(panel.transform().SiblingIndex(), 1);
}

}  // namespace
