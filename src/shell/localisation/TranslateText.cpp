/*
 * Sets a label's text once, when it starts, and lists the paths a label can be given. Start reads
 * the map that TranslatorHandler fills on creation, so the handler must exist by then.
 */
#include "shell/localisation/TranslateText.h"

#include "engine/ui/Text.h"
#include "shell/localisation/TranslatorDatabase.h"
#include "shell/localisation/TranslatorHandler.h"

using namespace engine;

namespace KorvelStudios {

void TranslateText::Start() {
    if (!TranslatorDatabase::Instance()) return;
    // Uses find, as the index operator would add an empty phrase for an unknown path.
    const auto phrase = TranslatorHandler::phrasesByPath.find(path);
    if (phrase != TranslatorHandler::phrasesByPath.end()) object().Get<ui::Text>()->SetText(phrase->second);
}

std::vector<std::pair<std::string, std::string>> TranslateText::ItemsPath() {
    std::vector<std::pair<std::string, std::string>> choices{{"None", ""}};
    if (const auto database = TranslatorDatabase::Instance()) {
        for (const auto& item : database->phraseItems) choices.emplace_back(item.path, item.path);
    }
    return choices;
}

}  // namespace KorvelStudios
