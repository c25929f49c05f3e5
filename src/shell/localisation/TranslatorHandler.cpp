/*
 * Turns the saved language into an index and gathers its phrases into one map by path, from which
 * the labels take their text. Both happen on creation. SetLanguage only writes the preference, so
 * the map keeps the old language until the handler is created again.
 */
#include "shell/localisation/TranslatorHandler.h"

#include "engine/platform/Preferences.h"
#include "shell/localisation/TranslatorDatabase.h"

using namespace engine;

namespace KorvelStudios {

namespace {

constexpr std::string_view kPreference = "lang";

// Empty without a database or for an index outside the list: with two languages, 0 and 1 give a
// name and 2 gives nothing.
std::optional<std::string> LanguageAt(int index) {
    const auto database = TranslatorDatabase::Instance();
    if (!database || index < 0 || index >= std::ssize(database->languages)) return {};
    return database->languages[index];
}

}  // namespace

void TranslatorHandler::OnCreate() {
    // Comes first, since GetFromDatabase collects for languageSelected.
    languageSelected = GetLanguageSelectedIndex();
    GetFromDatabase();
}

// The preference holds the name, not the index, so reordering the list keeps the player's choice.
// A name no longer listed gives 0, the default.
int TranslatorHandler::GetLanguageSelectedIndex() {
    const std::string wanted = Preferences::GetString(kPreference);
    const auto database = TranslatorDatabase::Instance();
    if (wanted.empty() || !database) return 0;
    const auto found = std::ranges::find(database->languages, wanted);
    return found == database->languages.end() ? 0 : int(found - database->languages.begin());
}

void TranslatorHandler::GetFromDatabase() {
    const std::optional<std::string> language = LanguageAt(languageSelected);
    if (!language) return;
    // Reached only with a valid language; otherwise the old phrases stay.
    phrasesByPath.clear();
    const auto database = TranslatorDatabase::Instance();
    for (const TranslatorDatabase::TranslatorItemData& item : database->phraseItems) {
        for (const TranslatorItem::Phrase& phrase : item.phrases)
            if (phrase.lang == *language) phrasesByPath.emplace(item.path, phrase.text);
    }
}

void TranslatorHandler::SetLanguage(int index) {
    if (const std::optional<std::string> language = LanguageAt(index)) Preferences::SetString(kPreference, *language);
}

}  // namespace KorvelStudios
