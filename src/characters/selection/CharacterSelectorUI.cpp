/*
 * Runs the selector screen around a candidate, isFemale and selectedIndex, which stays apart from
 * the stored choice until SelectCharacter writes it. Leafing and switching gender go through Show,
 * which wraps the index and has the scene spawn the figure; the scene then calls back UpdateUI to
 * refresh the buttons. Closing respawns the stored choice, so a candidate that was not selected
 * disappears from the scene.
 */
#include "characters/selection/CharacterSelectorUI.h"

#include "characters/selection/CharacterSelectorScene.h"
#include "characters/selection/CharactersData.h"
#include "engine/ui/Canvas.h"
#include "shell/menu/GameUI.h"
#include "shell/menu/MainMenu.h"

namespace KorvelStudios {

using namespace engine;

namespace {

Ref<MainMenu> Menu() {
    return GameUI::Instance ? GameUI::Instance->menu : nullptr;
}

void Mark(SceneObject& genderButton, bool on) {
    genderButton.transform().Find("ison")->object().Get<ui::CanvasGroup>()->SetAlpha(on ? 1.f : 0.f);
}

}  // namespace

void CharacterSelectorUI::OnCreate() {
    if (!instance) instance = this;
}

void CharacterSelectorUI::Open() {
    OpenNewGame();
    // Show already refreshes the buttons through the scene; this call covers the case where no
    // scene exists.
    UpdateUI();
}

void CharacterSelectorUI::OpenNewGame() {
    isOpenUI = true;
    panel->SetActive(true);
    if (Menu()) Menu()->CloseMenu();
    if (CharacterSelectorScene::instance) CharacterSelectorScene::instance->SetEnableSelectorScene(true);
    const CharacterChoice saved = CharacterChoice::Saved();
    Show(saved.isFemale, saved.index);
}

void CharacterSelectorUI::Close() {
    CloseWithoutNotificate();
    if (Menu()) Menu()->OpenWithoutReload();
}

void CharacterSelectorUI::CloseWithoutNotificate() {
    isOpenUI = false;
    panel->SetActive(false);
    if (const Ref<CharacterSelectorScene> scene = CharacterSelectorScene::instance) {
        scene->SetEnableSelectorScene(false);
        scene->SpawnCurrentSelected();
    }
}

void CharacterSelectorUI::Show(bool female, int index) {
    isFemale = female;
    // Both genders share the index, so it may not fit the new list: 4 in a list of 3 becomes 1.
    selectedIndex = CharactersData::Instance()->WrapIndex(female, index);
    if (CharacterSelectorScene::instance) CharacterSelectorScene::instance->SpawnCharacter(isFemale, selectedIndex);
}

void CharacterSelectorUI::SelectCharacter() {
    // Stored first, because UpdateUI compares with the stored choice and Close respawns it.
    CharacterChoice{isFemale, selectedIndex}.Store();
    UpdateUI();
    if (closeOnSelect) Close();
}

void CharacterSelectorUI::UpdateUI() {
    const bool isSaved = CharacterChoice{isFemale, selectedIndex} == CharacterChoice::Saved();
    selectButton->SetActive(!isSaved);
    selectedIndicator->SetActive(isSaved);
    Mark(*femaleButton, isFemale);
    Mark(*maleButton, !isFemale);
}

}  // namespace KorvelStudios
