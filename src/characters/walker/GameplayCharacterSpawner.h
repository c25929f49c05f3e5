#pragma once

#include <vector>

#include "engine/core/Template.h"

namespace KorvelStudios {

/// The walking characters, registered as the asset "Character Database".
struct CharacterDatabase {
    static constexpr const char* kAssetName = "Character Database";

    struct CharacterDatabaseItem {
        int id = 0;
        engine::Template templateGameplay;
    };

    std::vector<CharacterDatabaseItem> characterDatabaseItems;
    engine::Template FemaleCharacterController, MaleCharacterController;
};

/// Both log an error and spawn nothing when the database, or the template asked for, is missing.
namespace GameplayCharacterSpawner {

engine::Ref<engine::SceneObject> SpawnCharacter(int id, engine::Vec3 position, engine::Quat rotation);
/// The walker of the saved gender.
engine::Ref<engine::SceneObject> SpawnPlayerCharacter(engine::Vec3 position, engine::Quat rotation);

}  // namespace GameplayCharacterSpawner

}  // namespace KorvelStudios
