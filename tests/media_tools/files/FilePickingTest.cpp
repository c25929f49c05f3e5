/*
 * Follows a file pick from the request to the answer. The fixture puts a recorder in place of the
 * browser, so a test plays the user by calling the done callback of the request it kept. On the
 * desktop the browser opens at once; on the phone a stored permission decides between opening it,
 * asking first, or showing the blocked panel. Directory listing and the choice of start folder are
 * tested against real folders below the data path.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "media_tools/files/AndroidPermissionsUI.h"
#include "media_tools/files/FileBrowser.h"
#include "media_tools/files/FilePicker.h"
#include "shell/localisation/TranslatorHandler.h"
#include "support/Play.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

// Makes the parent folders too, since opening a stream for writing does not create them.
void Touch(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

TEST(FileBrowser, ListsFoldersFirstThenTheFilesThatPassEachByName) {
    const std::filesystem::path folder = Paths::Data() / "pick";
    for (const char* name : {"zeta", "Alfa", ".escondida"}) std::filesystem::create_directories(folder / name);
    // The .MP3 in capitals must pass the filter, while .oculta.mp3 must not, although its
    // extension fits: names that begin with a dot are left out, folders included.
    for (const char* name : {"samba.MP3", "notas.txt", "Bossa.wav", ".oculta.mp3", "fita.m4a", "sem extensão"})
        Touch(folder / name);

    std::vector<std::string> names;
    for (const FileBrowser::Entry& entry : FileBrowser::List(folder, {".mp3", ".wav"})) names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Alfa", "zeta", "Bossa.wav", "samba.MP3"}));

    // A folder that does not exist gives an empty list and a message, which tells it apart from
    // one with nothing to show.
    std::string error;
    EXPECT_TRUE(FileBrowser::List(folder / "nenhuma", {".mp3"}, &error).empty());
    EXPECT_FALSE(error.empty());
}

class FilePickingTest : public testing::Test {
protected:
    FilePickingTest() {
        FilePicker::OpenBrowser = [this](FilePicker::BrowseRequest request) {
            // Counted as well as kept, because asked holds the latest request only.
            ++browsed;
            asked = std::move(request);
        };
    }

    /// The phone's two panels, as the root UI holds them.
    static AndroidPermissionsUI& Panels() {
        Ref<AndroidPermissionsUI> made;
        Assemble([&] {
            SceneObject& holder = SceneObject::Create("permissions");
            auto& panels = holder.Add<AndroidPermissionsUI>();
            panels.panels = holder.AddChild("screen");
            panels.RequestFiles = panels.panels->AddChild("request");
            panels.BlockedFiles = panels.panels->AddChild("blocked");
            panels.DenedFiles = panels.panels->AddChild("denied");
            made = panels;
        });
        return *made;
    }

    int browsed = 0;
    FilePicker::BrowseRequest asked;
    // Empty until an answer arrives, so a cancel, which answers with an empty list, can be told
    // from no answer at all.
    std::optional<std::vector<std::string>> picked;
    FilePicker::PathsCallback keep = [this](std::vector<std::string> paths) { picked = std::move(paths); };
};

TEST_F(FilePickingTest, OnTheDesktopMusicIsPickedAtOnceAndACancelAnswersWithNothing) {
    FilePicker::PickMusic(keep);
    ASSERT_EQ(browsed, 1);
    EXPECT_EQ(asked.title, "Select File");
    EXPECT_EQ(asked.confirmText, "Select");
    EXPECT_EQ(asked.filterName, "Musics");
    EXPECT_EQ(asked.extensions, (std::vector<std::string>{".mp3", ".wav"}));
    EXPECT_TRUE(asked.multiple);
    asked.done({});
    ASSERT_TRUE(picked);
    EXPECT_TRUE(picked->empty());
}

TEST_F(FilePickingTest, OnThePhoneThePickWaitsForThePlayerToAllowIt) {
    Device::Current() = DeviceDescription::Phone();
    AndroidPermissionsUI& panels = Panels();
    test::PlayFrames(1);
    EXPECT_FALSE(panels.panels->ActiveSelf());  // never asked yet: nothing at start

    FilePicker::PickMusic(keep);
    EXPECT_EQ(browsed, 0);
    EXPECT_TRUE(panels.RequestFiles->ActiveInHierarchy());
    EXPECT_FALSE(panels.BlockedFiles->ActiveSelf());

    // Stands for the player's consent. The pick that was waiting goes on by itself, without a
    // second call to PickMusic.
    panels.AndroidDialog_PermissionFiles();
    EXPECT_EQ(browsed, 1);
    EXPECT_FALSE(panels.panels->ActiveSelf());
    EXPECT_EQ(Preferences::GetInt(FilePicker::kPermissionKey), 1);
    asked.done({"/música/um.mp3"});
    EXPECT_EQ(*picked, (std::vector<std::string>{"/música/um.mp3"}));

    FilePicker::PickMusic(keep);  // remembered
    EXPECT_EQ(browsed, 2);
}

TEST_F(FilePickingTest, OnThePhoneARefusalShowsTheWayToTheSettingsAtEveryStart) {
    Device::Current() = DeviceDescription::Phone();
    // A stored 0 means refused. That differs from having no entry, where nothing is shown at the
    // start.
    Preferences::SetInt(FilePicker::kPermissionKey, 0);
    AndroidPermissionsUI& panels = Panels();
    test::PlayFrames(1);
    EXPECT_TRUE(panels.BlockedFiles->ActiveInHierarchy());
    EXPECT_FALSE(panels.RequestFiles->ActiveSelf());
    EXPECT_FALSE(panels.DenedFiles->ActiveSelf());

    panels.OpenAppSettings();
    EXPECT_FALSE(panels.panels->ActiveSelf());
    // Going to the settings closes the panel but leaves the refusal stored, so the next pick shows
    // the blocked panel again and opens no browser.
    FilePicker::PickMusic(keep);
    EXPECT_EQ(browsed, 0);
    EXPECT_TRUE(panels.BlockedFiles->ActiveInHierarchy());
}

TEST_F(FilePickingTest, APictureIsPickedInThePlayersLanguageFromThePicturesFolderForTheLatestLivingCaller) {
    // The desktop's own settings name the pictures folder.
    const std::filesystem::path home = Paths::Data() / "casa";
    std::filesystem::create_directories(home / "Minhas Fotos");
    // Set before the first pick, which reads them to find the folder. The last argument replaces
    // any value the machine already has.
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    std::filesystem::create_directories(home / ".config");
    // The values contain $HOME, which has to be replaced by the folder set above. The entry for
    // pictures points to an existing folder, the one for music does not.
    std::ofstream(home / ".config" / "user-dirs.dirs") << "# feito pelo sistema\n"
                                                          "XDG_MUSIC_DIR=\"$HOME/Música\"\n"
                                                          "XDG_PICTURES_DIR=\"$HOME/Minhas Fotos\"\n";
    TranslatorHandler::phrasesByPath = {
        {"files/select_file", "Selecionar arquivo"}, {"files/select", "Selecionar"}, {"files/images", "Imagens"}};

    SceneObject& first = SceneObject::Create("first");
    SceneObject& second = SceneObject::Create("second");
    std::vector<std::string> answers;
    FilePicker::PickTexture(first, [&](std::string path) { answers.push_back("first " + path); });
    // This second request replaces the first in asked and is the one answered below; the first
    // caller is never called.
    FilePicker::PickTexture(second, [&](std::string path) { answers.push_back("second " + path); });
    ASSERT_EQ(browsed, 2);
    EXPECT_EQ(asked.title, "Selecionar arquivo");
    EXPECT_EQ(asked.confirmText, "Selecionar");
    EXPECT_EQ(asked.filterName, "Imagens");
    EXPECT_FALSE(asked.multiple);
    EXPECT_EQ(asked.startFolder, home / "Minhas Fotos");
    // The music folder named there is missing, so music starts at home.
    EXPECT_EQ(FilePicker::MusicFolder(), home);

    // Only the first of the two paths is passed on, as a single picture was asked for. The cancel
    // after it arrives as an empty path, hence the bare "second ".
    asked.done({"/fotos/a.png", "/fotos/b.png"});
    asked.done({});
    EXPECT_EQ(answers, (std::vector<std::string>{"second /fotos/a.png", "second "}));

    // A caller that is gone by the time the player chooses hears nothing.
    Destroy(second);
    test::PlayFrames(1);
    // The answer comes after its owner was destroyed, so the count must stay at two.
    asked.done({"/fotos/c.png"});
    EXPECT_EQ(answers.size(), 2u);
}

}  // namespace
