/*
 * Checks which language the labels use, given a small in-memory phrase database and a language
 * code stored in the preferences. A translator is launched for each simulated start, then a fresh
 * label is created and read after one frame.
 */
#include "engine/core/Assets.h"
#include "engine/data/DataFile.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "shell/localisation/TranslateText.h"
#include "shell/localisation/TranslatorDatabase.h"
#include "shell/localisation/TranslatorHandler.h"
#include "support/Play.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

void UseDatabase(std::string text) {
    // The text is captured by value, so the loader still has it after this function has returned.
    Assets::Register<TranslatorDatabase>(TranslatorDatabase::kAssetName,
                                         [text] { return DataFile::Parse(text, "phrases").As<TranslatorDatabase>(); });
}

TranslatorHandler& Launch() {
    return SceneObject::Create("translator").Add<TranslatorHandler>();
}

std::string LabelFor(std::string path) {
    ui::Text& label = SceneObject::Create("label").Add<ui::Text>();
    label.SetText("as written");
    label.object().Add<TranslateText>().path = std::move(path);
    test::PlayFrames(1);
    return label.GetText();
}

}  // namespace

TEST(Translator, AChosenLanguageHoldsFromTheNextStartWithoutFallback) {
    UseDatabase(
        R"({"languages": ["pt", "en"], "phrases": {"play": {"pt": "Jogar", "en": "Play"}, "quit": {"pt": "Sair"}}})");
    Preferences::SetString("lang", "EN");
    // Index 1 is "en", counted from zero, but the choice only applies from the next launch, so the
    // label still reads "Jogar".
    Launch().SetLanguage(1);
    EXPECT_EQ(LabelFor("play"), "Jogar");

    // Index 2 lies past the two languages and leaves the stored "en" alone. "quit" has no English
    // phrase, so its label keeps its own text instead of borrowing the Portuguese one.
    Launch().SetLanguage(2);
    EXPECT_EQ(Preferences::GetString("lang"), "en");
    EXPECT_EQ(LabelFor("play"), "Play");
    EXPECT_EQ(LabelFor("quit"), "as written");
}

TEST(Translator, WithoutLanguagesNothingChanges) {
    Launch().SetLanguage(0);
    UseDatabase(R"({"languages": [], "phrases": {}})");
    Launch().SetLanguage(0);
    EXPECT_FALSE(Preferences::HasKey("lang"));
    EXPECT_EQ(LabelFor("play"), "as written");
}
