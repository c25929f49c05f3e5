/*
 * Shows the enter button while a vehicle is near, and fades or hides the whole panel through one
 * CanvasGroup.
 */
#include "characters/first_person/CharacterUI.h"

#include "characters/first_person/CharacterManager.h"
#include "characters/walker/CharacterEnterExitVehicleManager.h"
#include "engine/ui/Canvas.h"
#include "shell/ui/UIEffects.h"

namespace KorvelStudios::Character {

void CharacterUI::OnCreate() {
    // The first panel to arrive keeps Instance, and Fade acts on that one.
    if (!Instance) Instance = this;
    canvasGroup_ = object().GetOrAdd<engine::ui::CanvasGroup>();
}

void CharacterUI::Update() {
    if (!CharacterManager::instance) return;
    // The search repeats each frame until it succeeds, so the plug-in may appear after this panel.
    if (!enterExit_) enterExit_ = CharacterEnterExitVehicleManager::Find();
    enterCarButton->SetActive(enterExit_ && enterExit_->nearVehicle());
}

void CharacterUI::Fade(bool value, float duration) {
    if (Instance) UIEffects::Fade(Instance->canvasGroup_, value, duration, true);
}

void CharacterUI::Hide() {
    canvasGroup_->SetShown(false);
}

void CharacterUI::UnHide() {
    canvasGroup_->SetShown(true);
}

}  // namespace KorvelStudios::Character
