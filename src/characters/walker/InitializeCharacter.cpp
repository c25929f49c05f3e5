/*
 * Binds a plug-in to a walking character, keeping the cached character and actor, the bound flag
 * and the object's active state in step.
 */
#include "characters/walker/InitializeCharacter.h"

#include "engine/core/Log.h"

namespace KorvelStudios {

using namespace engine;

void InitializeCharacter::Start() {
    if (initialized_) return;
    if (TargetCharacter) {
        Initialize(TargetCharacter);
    } else {
        object().SetActive(false);
    }
}

bool InitializeCharacter::Initialize(Ref<PlayerCharacter> character) {
    // Rebinding goes through the virtual Uninitialize, so an override can let go of the old
    // character before the fields are overwritten.
    if (initialized_) Uninitialize();
    object().SetActive(true);
    TargetCharacter = character_ = character;
    actor_ = character ? character->Actor() : nullptr;
    initialized_ = bool(character);
    if (!initialized_) Log::Error("Error initialize player: Character is null");
    return initialized_;
}

void InitializeCharacter::Uninitialize() {
    character_ = nullptr;
    actor_ = nullptr;
    Suspend();
}

void InitializeCharacter::Suspend() {
    initialized_ = false;
    object().SetActive(false);
}

}  // namespace KorvelStudios
