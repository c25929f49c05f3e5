/*
 * Finds the phrase asset by its name and reads it from a data file. Under "phrases" each member is
 * a path, and its own members pair a language with a text.
 */
#include "shell/localisation/TranslatorDatabase.h"

#include "engine/core/Assets.h"
#include "engine/data/DataFile.h"

using namespace engine;

namespace KorvelStudios {

std::shared_ptr<TranslatorDatabase> TranslatorDatabase::Instance() {
    return Assets::Find<TranslatorDatabase>(kAssetName);
}

void ReadData(const DataNode& node, TranslatorDatabase& database) {
    // Read first, because the phrases below are checked against this list.
    node.Read("languages", database.languages);
    for (const auto& [path, texts] : node["phrases"].Members()) {
        TranslatorDatabase::TranslatorItemData item{.key = path, .path = path};
        for (const auto& [language, text] : texts.Members()) {
            // A misspelt language is rejected on reading, where it would otherwise just look like
            // a missing translation.
            text.Require(std::ranges::count(database.languages, language) > 0, "a phrase in one of the languages");
            item.phrases.push_back({language, text.Text()});
        }
        database.phraseItems.push_back(std::move(item));
    }
}

}  // namespace KorvelStudios
