/*
 * Creates characters from the templates in the CharacterDatabase asset, by id or by the gender
 * chosen for the player. Failures are logged and give an empty Ref, which callers must check.
 */
#include "characters/walker/GameplayCharacterSpawner.h"

#include "characters/selection/CharactersData.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace KorvelStudios::GameplayCharacterSpawner {

using namespace engine;

Ref<SceneObject> SpawnCharacter(int id, Vec3 position, Quat rotation) {
    if (const auto database = Assets::Find<CharacterDatabase>(CharacterDatabase::kAssetName)) {
        const auto& items = database->characterDatabaseItems;
        // If an id occurs twice, the first entry wins.
        const auto item = std::ranges::find(items, id, &CharacterDatabase::CharacterDatabaseItem::id);
        // An entry without a gameplay template ends in the same error as an unknown id or a
        // missing database.
        if (item != items.end() && item->templateGameplay)
            return item->templateGameplay.Instantiate(position, rotation);
    }
    Log::Error("Character is Null : Not found id: {}", id);
    return {};
}

Ref<SceneObject> SpawnPlayerCharacter(Vec3 position, Quat rotation) {
    if (const auto database = Assets::Find<CharacterDatabase>(CharacterDatabase::kAssetName)) {
        // Any value other than Female selects the male walker.
        const bool female = PlayerCharacterMenuGender() == CharacterGender::Female;
        const Template& walker = female ? database->FemaleCharacterController : database->MaleCharacterController;
        if (walker) return walker.Instantiate(position, rotation);
    }
    Log::Error("\"{}\" has no walker for the player", CharacterDatabase::kAssetName);
    return {};
}

}  // namespace KorvelStudios::GameplayCharacterSpawner
