#pragma once

#include <memory>

#include "shell/localisation/TranslatorItem.h"

namespace engine {
class DataNode;
}

namespace KorvelStudios {

/// Phrases by path and language.
struct TranslatorDatabase {
    static constexpr const char* kAssetName = "Translator Database";

    struct TranslatorItemData {
        std::string key;
        std::string path;  ///< what a label asks for
        std::vector<TranslatorItem::Phrase> phrases;
    };

    std::vector<TranslatorItemData> phraseItems;
    std::vector<std::string> languages;  ///< the first is the default

    /// Null when there is no such asset.
    static std::shared_ptr<TranslatorDatabase> Instance();
};

void ReadData(const engine::DataNode& node, TranslatorDatabase& database);

}  // namespace KorvelStudios
