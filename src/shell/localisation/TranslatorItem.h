#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace KorvelStudios {

/// One phrase of an authoring tree, in every language it has.
class TranslatorItem : public engine::Component {
public:
    struct Phrase {
        std::string lang;
        std::string text;
    };

    std::string itemName, key, path, descricao;
    std::vector<Phrase> phrases;

    /// An empty phrase is added for a language that has none.
    Phrase& GetPhraseByLang(const std::string& lang) {
        const auto found = std::ranges::find(phrases, lang, &Phrase::lang);
        return found != phrases.end() ? *found : phrases.emplace_back(lang);
    }
};

/// The top of an authoring tree.
class TranslatorRoot : public engine::Component {
public:
    struct LanguageItem {
        std::string name, key;
    };

    std::vector<LanguageItem> languages;

    std::vector<engine::Ref<TranslatorItem>> GetItemsChild() const {
        return object().GetAllInChildren<TranslatorItem>();
    }
};

}  // namespace KorvelStudios
