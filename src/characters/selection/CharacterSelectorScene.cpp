/*
 * Keeps one character standing at the spawn point of the menu scene, replacing it each time
 * another is asked for and then refreshing the selector's buttons.
 */
#include "characters/selection/CharacterSelectorScene.h"

#include "characters/selection/CharacterSelectorUI.h"
#include "characters/selection/CharactersData.h"
#include "engine/core/Tween.h"

namespace KorvelStudios {

using namespace engine;

void CharacterSelectorScene::OnCreate() {
    if (!instance) instance = this;
    SetEnableSelectorScene(false);
}

void CharacterSelectorScene::Start() {
    // Both delays spawn the saved choice anew, so the second replaces the first one's figure and
    // picks up a choice stored in between.
    for (const float delay : {0.2f, 0.5f}) Tween::Delay(this, delay, [this] { SpawnCurrentSelected(); });
}

void CharacterSelectorScene::SpawnCurrentSelected() {
    const CharacterChoice saved = CharacterChoice::Saved();
    SpawnCharacter(saved.isFemale, saved.index);
}

void CharacterSelectorScene::SpawnCharacter(bool isFemale, int selectedIndex) {
    // Switched off too, or the old and the new would share this frame.
    if (currentCharacter) currentCharacter->SetActive(false);
    Destroy(currentCharacter);
    const Template model = CharactersData::Instance()->GetCharacter(isFemale, selectedIndex);
    // An empty template leaves currentCharacter null and the spawn point bare.
    currentCharacter = model ? &model.Instantiate(spawnPoint->Position(), spawnPoint->Rotation()) : nullptr;
    if (CharacterSelectorUI::instance) CharacterSelectorUI::instance->UpdateUI();
}

}  // namespace KorvelStudios
