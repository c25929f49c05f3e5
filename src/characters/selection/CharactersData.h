#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Template.h"

namespace KorvelStudios {

/// The characters that the player can choose from, registered as the asset "CharactersData".
struct CharactersData {
    static constexpr const char* kAssetName = "CharactersData";

    std::vector<engine::Template> maleCharcters, femaleCharcters;
    engine::AnimatorControllerPtr playerDrivingAnimator;

    /// Throws when none is registered.
    static std::shared_ptr<CharactersData> Instance();

    const std::vector<engine::Template>& GetCharacters(bool isFemale) const {
        return isFemale ? femaleCharcters : maleCharcters;
    }
    /// Brings an index round into the list, from either end. 0 for an empty list.
    int WrapIndex(bool isFemale, int index) const;
    /// By the wrapped index. An empty list gives an empty template.
    engine::Template GetCharacter(bool isFemale, int index) const;
    engine::Template GetPlayerSelectedCharacter() const;
};

/// The player's choice, as the profile holds it.
struct CharacterChoice {
    bool isFemale = false;
    int index = 0;

    static CharacterChoice Saved();
    /// In memory only: it reaches the disk with the next save.
    void Store() const;
    bool operator==(const CharacterChoice&) const = default;
};

enum class CharacterGender { Male, Female };

/// The gender of the saved choice: Female when the profile's "female_character" is true.
inline CharacterGender PlayerCharacterMenuGender() {
    return CharacterChoice::Saved().isFemale ? CharacterGender::Female : CharacterGender::Male;
}

}  // namespace KorvelStudios
