/*
 * Hands a character to the base class and then to the plug-ins in InitializeObjects, and unbinds
 * them again when he is released or put away.
 */
#include "characters/walker/CharacterControllerManager.h"

namespace KorvelStudios {

using namespace engine;

void CharacterControllerManager::OnCreate() {
    if (!Instance) Instance = this;
}

bool CharacterControllerManager::Initialize(Ref<PlayerCharacter> character) {
    if (!InitializeCharacter::Initialize(character)) return false;
    // Must come before the plug-ins: CharacterCamera, for one, refuses an actor that is not
    // active.
    character->object().SetActive(true);
    for (const Ref<InitializeCharacter>& plugIn : InitializeObjects)
        if (plugIn) plugIn->Initialize(character);
    character->IsPlayerCharacter = true;
    return true;
}

void CharacterControllerManager::Uninitialize() {
    UnbindPlugIns();
    InitializeCharacter::Uninitialize();
}

void CharacterControllerManager::DisableCharacter() {
    if (Character()) Character()->object().SetActive(false);
    UnbindPlugIns();
    Suspend();
}

void CharacterControllerManager::UnbindPlugIns() {
    for (const Ref<InitializeCharacter>& plugIn : InitializeObjects)
        if (plugIn) plugIn->Uninitialize();
}

}  // namespace KorvelStudios
