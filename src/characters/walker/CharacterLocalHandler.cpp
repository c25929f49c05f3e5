/*
 * Spawns the player's walker at the initial position and binds it to the
 * CharacterControllerManager.
 */
#include "characters/walker/CharacterLocalHandler.h"

#include "characters/walker/CharacterControllerManager.h"
#include "characters/walker/GameplayCharacterSpawner.h"
#include "engine/core/Log.h"

namespace KorvelStudios {

using namespace engine;

void CharacterLocalHandler::Start() {
    if (!spawnCharacterOnStart) return;
    const Ref<CharacterControllerManager> manager = CharacterControllerManager::Instance;
    if (!manager || !initialPosition) {
        // With both missing, the message names only the manager.
        Log::Error("No walker is spawned: the scene has no {}", manager ? "initial position" : "character manager");
        return;
    }
    // A walker that is already bound is kept; spawning here would put a second one in the scene.
    if (manager->IsInitialized()) return;

    currentPlayerCharacter =
        GameplayCharacterSpawner::SpawnPlayerCharacter(initialPosition->Position(), initialPosition->Rotation());
    if (currentPlayerCharacter) manager->Initialize(currentPlayerCharacter->Get<PlayerCharacter>());
}

}  // namespace KorvelStudios
