/*
 * Compares LocationsManager::LocationCanEnter with the remembered state on each update and slides
 * the prompt in or out when they differ. Entering goes through EnterLocation, which the E key
 * calls on devices that are not mobile.
 */
#include "places/locations/EnterLocationUI.h"

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "places/locations/LocationsManager.h"
#include "places/locations/SlidingPrompt.h"

using namespace engine;

namespace KorvelStudios {

void EnterLocationUI::Update() {
    // Acts on changes only; sliding on every frame would keep restarting the tween.
    if (LocationsManager::LocationCanEnter() != showingInterface) UpdateInterface();
    if (!Device::IsMobile() && Input::KeyHeld(Key::E)) EnterLocation();
}

void EnterLocationUI::UpdateInterface() {
    showingInterface = LocationsManager::LocationCanEnter();
    SlidingPrompt::Slide(*EnterLocationInterface, showingInterface);
    // Reading currentLocation needs this test, since it may be null while nothing can be entered.
    if (showingInterface) locationName->SetText(LocationsManager::currentLocation->nameLocation());
}

void EnterLocationUI::EnterLocation() {
    // Asked again because a held key calls this on every frame, with or without a location.
    if (LocationsManager::LocationCanEnter()) LocationsManager::currentLocation->Enter();
}

void EnterLocationUI::Hide() {
    // Forgetting that it showed is what brings the prompt back after a pause.
    showingInterface = false;
    SlidingPrompt::HideAtOnce(*EnterLocationInterface);
}

}  // namespace KorvelStudios
