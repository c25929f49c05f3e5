#pragma once

#include <map>
#include <string>

#include "engine/core/SceneObject.h"

namespace KorvelStudios {

/// Picks the player's language and collects its phrases. There is no falling back on another language.
class TranslatorHandler : public engine::Component {
public:
    static inline std::map<std::string, std::string> phrasesByPath;
    static inline int languageSelected = 0;

    static int GetLanguageSelectedIndex();
    void GetFromDatabase();
    /// Takes effect at the next start.
    void SetLanguage(int index);

private:
    void OnCreate() override;
};

}  // namespace KorvelStudios
