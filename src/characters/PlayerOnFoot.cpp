/*
 * Sends both calls to whichever walker exists at that moment, asking for the first-person one
 * first and for the CharacterControllerManager's actor only when there is none. Nothing is kept
 * between calls, so a walker that changes is picked up by the next one.
 */
#include "characters/PlayerOnFoot.h"

#include "characters/first_person/CharacterManager.h"
#include "characters/walker/CharacterControllerManager.h"

namespace KorvelStudios::PlayerOnFoot {

using namespace engine;

namespace {

Ref<kits::CharacterActor> Actor() {
    // A scene without this manager reads the same as one without an actor.
    return CharacterControllerManager::Instance ? CharacterControllerManager::Instance->Actor() : nullptr;
}

}  // namespace

std::optional<Vec3> Position() {
    if (const auto walker = CharacterManager::Walker()) return walker->transform().Position();
    if (const auto actor = Actor()) return actor->Position();
    return std::nullopt;
}

void Teleport(Vec3 position, Quat rotation) {
    if (const auto walker = CharacterManager::Walker()) {
        walker->SetPositionAndRotation(position, rotation);
    } else if (const auto actor = Actor()) {
        actor->Teleport(position, rotation);
    }
}

}  // namespace KorvelStudios::PlayerOnFoot
