#pragma once

#include "engine/core/SceneObject.h"

namespace KorvelStudios {

/// Spawns the player's walker when the scene starts and hands it to the CharacterControllerManager. Keep it off the
/// manager's object, which is switched off while the player drives.
class CharacterLocalHandler : public engine::Component {
public:
    engine::Ref<engine::Transform> initialPosition;
    engine::Ref<engine::SceneObject> currentPlayerCharacter;
    bool spawnCharacterOnStart = true;

    /// Before the manager and its plug-ins, which switch themselves off when they start unbound.
    int ExecutionOrder() const override { return -10; }

private:
    void Start() override;
};

}  // namespace KorvelStudios
