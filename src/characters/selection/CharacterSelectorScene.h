#pragma once

#include "engine/core/SceneObject.h"

namespace KorvelStudios {

/// Shows a character in the menu's scene: the saved one, or the selector's candidate.
class CharacterSelectorScene : public engine::Component {
public:
    static inline engine::Ref<CharacterSelectorScene> instance;

    engine::Ref<engine::SceneObject> currentCharacter;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::SceneObject> selectorParent;  ///< scenery that is on only while the selector is open

    void SetEnableSelectorScene(bool value) { selectorParent->SetActive(value); }
    void SpawnCurrentSelected();
    void SpawnCharacter(bool isFemale, int selectedIndex);

private:
    void OnCreate() override;
    void Start() override;
};

}  // namespace KorvelStudios
