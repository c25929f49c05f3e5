/*
 * Shows the on-foot controls while a walker is bound, and the enter button while a vehicle is
 * near. Initialize publishes Instance, through which the static functions reach the panel.
 */
#include "characters/walker/CharacterUI.h"

#include "characters/walker/CharacterEnterExitVehicleManager.h"
#include "engine/ui/Canvas.h"
#include "shell/ui/UIEffects.h"

namespace KorvelStudios {

using namespace engine;

bool CharacterUI::Initialize(Ref<PlayerCharacter> character) {
    Instance = this;
    const bool bound = InitializeCharacter::Initialize(character);
    mobileControls->SetActive(true);
    SetHidden(isHideUI);
    return bound;
}

void CharacterUI::Uninitialize() {
    InitializeCharacter::Uninitialize();
    mobileControls->SetActive(false);
}

void CharacterUI::Update() {
    if (!HasCharacter()) return;
    // Looked up again each frame until it is found, then kept.
    if (!enterExit_) enterExit_ = CharacterEnterExitVehicleManager::Find();
    const bool near = enterExit_ && enterExit_->nearVehicle();
    mobileEnterVehicleButton->SetActive(near);
    if (enterKeyHint) enterKeyHint->SetActive(near);
}

void CharacterUI::Fade(bool value, float duration) {
    // Leaves isHideUI alone, so the next Initialize shows or hides the panel by that flag,
    // whatever the fade did.
    if (Instance) UIEffects::Fade(Instance->canvasGroup, value, duration, true);
}

void CharacterUI::Hide() {
    SetHidden(true);
}

void CharacterUI::UnHide() {
    SetHidden(false);
}

void CharacterUI::SetHidden(bool hidden) {
    isHideUI = hidden;
    if (Instance) Instance->canvasGroup->SetShown(!hidden);
}

}  // namespace KorvelStudios
