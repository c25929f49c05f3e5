/*
 * Looks up character templates by gender and index, and reads and writes the player's choice in
 * the profile.
 */
#include "characters/selection/CharactersData.h"

#include "engine/core/Assets.h"
#include "shell/profile/GameData.h"

namespace KorvelStudios {

using namespace engine;

namespace {

constexpr const char* kIndexKey = "selected_character";
constexpr const char* kFemaleKey = "female_character";

}  // namespace

std::shared_ptr<CharactersData> CharactersData::Instance() {
    return Assets::Load<CharactersData>(kAssetName);
}

int CharactersData::WrapIndex(bool isFemale, int index) const {
    const int count = int(GetCharacters(isFemale).size());
    // The remainder of a negative index is negative or 0 in C++, hence the added count: with 4
    // characters, -1 gives (-1 + 4) % 4 = 3, and 5 gives 1. The test for 0 avoids dividing by
    // zero.
    return count == 0 ? 0 : (index % count + count) % count;
}

Template CharactersData::GetCharacter(bool isFemale, int index) const {
    const std::vector<Template>& models = GetCharacters(isFemale);
    return models.empty() ? Template() : models[WrapIndex(isFemale, index)];
}

Template CharactersData::GetPlayerSelectedCharacter() const {
    const CharacterChoice saved = CharacterChoice::Saved();
    // A negative saved index means the first character here, where wrapping would count from the
    // end.
    return GetCharacter(saved.isFemale, std::max(saved.index, 0));
}

CharacterChoice CharacterChoice::Saved() {
    return {GameData::player[kFemaleKey].AsBool(), GameData::player[kIndexKey].AsInt()};
}

void CharacterChoice::Store() const {
    GameData::player.Set(kIndexKey, index);
    GameData::player.Set(kFemaleKey, isFemale);
}

}  // namespace KorvelStudios
