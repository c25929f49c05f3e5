/*
 * Runs the texture importer and its list screen against real files below the data folder. The
 * helpers write source pictures, start a save and play frames until the shared `updatingFile` flag
 * drops, after which the copy on disk is compared with its source. Later tests end the owner in
 * the middle of the work, when no callback may run but the flag must still come down. The list
 * tests put their own function in place of the file browser, keep the request it receives and
 * answer it by hand, then read the outcome from the cached file list, the rows and the disk.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "media_tools/files/FilePicker.h"
#include "media_tools/files/TextureImporter.h"
#include "media_tools/files/TextureImporterUI.h"
#include "support/Play.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

// The last part has to match the "Skins" folder name that the tests hand to SaveTexture.
std::filesystem::path Skins() {
    return Paths::Data() / "Textures" / "Skins";
}

std::string Bytes(const std::filesystem::path& file) {
    // Binary mode keeps line-ending translation out of the bytes, so two files compare exactly.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// A PNG of its own colour, so that two of one name can be told apart.
std::filesystem::path Picture(const std::string& name, Color color = kWhite, int side = 8) {
    const std::filesystem::path file = Paths::Data() / "fotos" / name;
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(Image(side, side, color).SavePng(file.string()));
    return file;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

/// Something to own the work, as a screen would.
SceneObject& Owner() {
    return SceneObject::Create("owner");
}

/// Asks for a picture and is gone by the end of the same frame, as a screen closed at once would be.
class LoadsThenLeaves : public Component {
public:
    // Called with this component as the owner of the work, so destroying the object ends that
    // owner.
    std::function<void(engine::Owner)> load;

private:
    void Update() override {
        if (!load) return;
        // The exchange empties `load` before the call, so a further Update returns at the check
        // above and the request is made once.
        std::exchange(load, nullptr)(this);
        Destroy(object());
    }
};

// What a save answered. A field left empty means that its callback did not run, which lets a test
// tell success, refusal and silence apart.
struct Copy {
    std::optional<std::string> path, problem;
};

// Runs one save to its end. The callbacks write into the local `copy` by reference, so the
// function waits for the busy flag to drop before it returns.
Copy Save(const std::filesystem::path& source, engine::Owner owner) {
    Copy copy;
    TextureImporter::SaveTexture(
        owner, source.string(), "Skins", [&](std::string path) { copy.path = path; },
        [&](std::string problem) { copy.problem = problem; });
    // The flag must be up as soon as SaveTexture returns. Otherwise the wait below would end at
    // once, before there is an answer.
    EXPECT_TRUE(TextureImporter::updatingFile);
    EXPECT_TRUE(test::PlayUntil([&] { return !TextureImporter::updatingFile; }, 5.f));
    return copy;
}

TEST(TextureImporter, KeepsAByteForByteCopyThatOutlivesTheOriginalAndReplacesOneOfTheSameName) {
    SceneObject& owner = Owner();
    const std::filesystem::path red = Picture("Grafite.png", Color::Hex(0xff0000));
    const Copy first = Save(red, owner);
    ASSERT_TRUE(first.path);
    EXPECT_EQ(*first.path, (Skins() / "Grafite.png").string());
    EXPECT_EQ(Bytes(*first.path), Bytes(red));

    // With the source gone, a copy that was merely a link or a remembered path would fail here.
    std::filesystem::remove(red);
    EXPECT_TRUE(std::filesystem::exists(*first.path));

    const std::filesystem::path blue = Picture("Grafite.png", Color::Hex(0x0000ff));
    const Copy second = Save(blue, owner);
    ASSERT_TRUE(second.path);
    EXPECT_EQ(Bytes(*second.path), Bytes(blue));
    // The second save has the same file name but other bytes, so one entry in the folder shows
    // that it replaced the first instead of standing next to it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Skins()), {}), 1);
}

TEST(TextureImporter, RefusesWhatACarCannotWearWithASentenceForThePlayer) {
    SceneObject& owner = Owner();
    const std::filesystem::path text = Paths::Data() / "fotos" / "nota.png";
    // The name ends in .png but the content is plain text, so the refusal has to come from looking
    // at the bytes.
    Write(text, "isto não é uma imagem");
    const struct {
        std::filesystem::path source;
        std::string_view problem;
    } cases[] = {
        {text, "PNG ou JPEG"},
        {Picture("enorme.png", kWhite, FilePicker::kLargestPictureSide + 1), "4096"},
        {Paths::Data() / "fotos" / "sumiu.png", "ler o arquivo"},
    };
    for (const auto& [source, problem] : cases) {
        SCOPED_TRACE(source.filename().string());
        const Copy copy = Save(source, owner);
        EXPECT_FALSE(copy.path);
        ASSERT_TRUE(copy.problem);
        EXPECT_NE(copy.problem->find(problem), std::string::npos) << *copy.problem;
        // A refused source must leave nothing behind in the skins folder under its name.
        EXPECT_FALSE(std::filesystem::exists(Skins() / source.filename()));
    }
}

TEST(TextureImporter, WorkForAnOwnerThatIsGoneEndsWithoutAnswerAndLowersTheBusyFlag) {
    SceneObject& owner = Owner();
    bool answered = false;
    TextureImporter::SaveTexture(owner, Picture("a.png").string(), "Skins", [&](std::string) { answered = true; });
    // The owner goes before a single frame is played, so the save is still under way and its
    // answer has nobody to reach.
    Destroy(owner);
    test::PlayFrames(5);
    EXPECT_FALSE(answered);
    EXPECT_FALSE(TextureImporter::updatingFile);

    // A load for a caller that is gone is dropped too; a missing file answers with no picture.
    Assemble([] { SceneObject::Create("importer").Add<TextureImporter>(); });
    SceneObject& caller = Owner();
    std::vector<bool> loaded;
    TextureImporter::ImportTexture(caller, Picture("b.png").string(), [&](TexturePtr t) { loaded.push_back(bool(t)); });
    TextureImporter::ImportTexture(caller, (Paths::Data() / "nada.png").string(),
                                   [&](TexturePtr t) { loaded.push_back(bool(t)); });
    // The picture is written before the object exists, so this load would succeed if its caller
    // stayed. An answer would add a third entry to `loaded`.
    const std::string third = Picture("c.png").string();
    Assemble([&] {
        SceneObject::Create("leaving").Add<LoadsThenLeaves>().load = [&](engine::Owner self) {
            TextureImporter::ImportTexture(self, third, [&](TexturePtr) { loaded.push_back(true); });
        };
    });
    test::PlayFrames(5);
    // The missing file answers first although it was asked for second. The readable picture
    // follows, and the load whose caller left adds nothing.
    EXPECT_EQ(loaded, (std::vector<bool>{false, true}));
}

/// The list as the workshop builds it, with no looks.
class SkinList : public testing::Test {
protected:
    SkinList() {
        // No real browser opens. The request is kept so that a test can check what was asked and
        // then call `done` with the paths a player would pick.
        FilePicker::OpenBrowser = [this](FilePicker::BrowseRequest request) { asked = std::move(request); };
        Assemble([this] {
            SceneObject& screen = SceneObject::Create("skins");
            auto& made = screen.Add<TextureImporterUI>();
            made.content = screen.AddChild("rows").transform();
            SceneObject& row = screen.AddChild("row");
            // This row is the model the list builds its items from, so its button and thumbnail
            // are wired up here as well.
            made.itemRef = row.Add<UIListItem>();
            auto& item = row.Add<TextureListItem>();
            item.deleteButton = row.AddChild("delete").Add<ui::Button>();
            item.thumbnail = row.AddChild("thumbnail").Add<ui::RawImage>();
            list = made;
        });
    }

    // Gives the bare file names in the order of the list's cache, so the expectations cover the
    // sorting too.
    std::vector<std::string> Rows() const {
        std::vector<std::string> names;
        for (const std::string& path : list->files_Cache) names.push_back(std::filesystem::path(path).filename());
        return names;
    }

    Ref<TextureImporterUI> list;
    // The latest browse request. It is filled by AddTexture, so a test must call that before it
    // uses `asked.done`.
    FilePicker::BrowseRequest asked;
};

TEST_F(SkinList, OpensOnTheFolderCreatingItAndAddsWhatThePlayerPicks) {
    // Nothing has made the skins folder yet, so opening the list has to create it and show no
    // rows.
    list->Open();
    EXPECT_TRUE(std::filesystem::is_directory(Skins()));
    EXPECT_TRUE(Rows().empty());

    std::optional<std::string> imported;
    list->OnImportTexture = [&](std::string path) { imported = path; };
    list->AddTexture();
    EXPECT_FALSE(asked.multiple);
    EXPECT_EQ(asked.extensions, (std::vector<std::string>{".jpg", ".png", ".jpeg"}));
    // The double extension checks that the name is kept whole and not cut at its first dot.
    const std::filesystem::path beach = Paths::Data() / "fotos" / "Praia.jpg.png";
    std::filesystem::create_directories(beach.parent_path());
    ASSERT_TRUE(Image(300, 200, kWhite).SavePng(beach.string()));
    asked.done({beach.string()});
    ASSERT_TRUE(test::PlayUntil([&] { return imported.has_value(); }, 5.f));
    EXPECT_EQ(*imported, (Skins() / "Praia.jpg.png").string());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Praia.jpg.png"}));
    // Its row shows a small copy, never the whole picture.
    const Ref<ui::RawImage> thumbnail = list->items[0]->object().Get<TextureListItem>()->thumbnail;
    ASSERT_TRUE(test::PlayUntil([&] { return thumbnail->GetTexture() != nullptr; }, 5.f));
    // The width of 300 shrinks to 128, and the height follows as 200 * 128 / 300 = 85.3, cut to
    // 85.
    EXPECT_EQ(thumbnail->GetTexture()->Size(), Int2(128, 85));

    // A cancelled pick changes nothing.
    list->AddTexture();
    // An empty list of paths stands for a cancelled browser.
    asked.done({});
    test::PlayFrames(3);
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(SkinList, TakesTheSixtyFourthPictureButNotTheSixtyFifth) {
    // Fills the folder to one below the limit before opening, so the first pick takes the last
    // free place.
    for (int i = 0; i < TextureImporterUI::kMaxFiles - 1; ++i)
        Write(Skins() / fmt::format("{:02}.png", i), Bytes(Picture("x.png")));
    list->Open();
    // The same count is expected twice: the first pass goes from 63 to 64, the second is refused
    // and stays at 64.
    for (const int expected : {TextureImporterUI::kMaxFiles, TextureImporterUI::kMaxFiles}) {
        list->AddTexture();
        // The row count in the name makes each pick a new file, nova63.png and then nova64.png. A
        // repeated name could replace a file and hide the limit.
        asked.done({Picture(fmt::format("nova{}.png", Rows().size())).string()});
        test::PlayFrames(5);
        EXPECT_EQ(int(Rows().size()), expected);
    }
    EXPECT_TRUE(test::Logged("Você atingiu o limite de arquivos"));
}

TEST_F(SkinList, ARowHandsBackItsCopyAndClosesAndItsDeleteRemovesTheFile) {
    // Written as b and then a, while the list must show them sorted by name.
    for (const char* name : {"b.png", "a.png"}) Write(Skins() / name, Bytes(Picture(name)));
    list->Open();
    ASSERT_EQ(Rows(), (std::vector<std::string>{"a.png", "b.png"}));

    // Index 1 is b.png in the sorted list, so a.png must survive the deletion.
    list->items[1]->object().Get<TextureListItem>()->deleteButton->onClick();
    test::PlayFrames(1);
    EXPECT_FALSE(std::filesystem::exists(Skins() / "b.png"));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"a.png"}));

    std::optional<std::string> chosen;
    list->OnSelectTexture = [&](std::string path) { chosen = path; };
    list->items[0]->Click();
    EXPECT_EQ(chosen, (Skins() / "a.png").string());
    EXPECT_FALSE(list->isOpen);
    // The callback is dropped once it has been used, so a later opening for another purpose cannot
    // reach the earlier caller.
    EXPECT_FALSE(list->OnSelectTexture);

    // Opened again with no callback, a row only closes the list.
    list->Open();
    list->items[0]->Click();
    EXPECT_FALSE(list->isOpen);
}

}  // namespace
