/*
 * Runs a menu that loads scenes, can be toggled with Escape and lets two players pick gamepads.
 * Visibility and cursor lock change together in Show, and each gamepad choice is written both to
 * the preferences and to the number that CarControllerInput holds.
 */
#include "vehicle/demo/Menu.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "vehicle/common/Settings.h"
#include "vehicle/input/CarControllerInput.h"
#include "vehicle/input/InputHelper.h"

namespace Vantor {

using namespace engine;

void Menu::OnCreate() {
    Show(!CanHideMainMenu);
    for (const ButtonScene& entry : ButtonScenes)
        entry.Btn->onClick.Connect(this, [scene = entry.Scene] { Scenes::Load(scene); });
    if (HelpTextGO && GameSettings::IsMobilePlatform()) HelpTextGO->SetActive(false);
}

void Menu::Start() {
    if (SplitScreenParent) SplitScreenParent->SetActive(InputHelper::InputSupportSplitScreen);
    if (!InputHelper::InputSupportSplitScreen || !GamepadPlayer1 || !GamepadPlayer2) return;
    OfferGamepads(*GamepadPlayer1, GamepadPlayer2, "GamePadP1", CarControllerInput::GamepadP1no);
    OfferGamepads(*GamepadPlayer2, GamepadPlayer1, "GamePadP2", CarControllerInput::GamepadP2no);
}

void Menu::Update() {
    // With fewer than two scenes Escape can only hide the menu, never open it.
    if (CanHideMainMenu && InputHelper::EscapeWasPresed())
        Show(Scenes::Names().size() >= 2 && !MainParent->ActiveSelf());
}

void Menu::Show(bool shown) {
    MainParent->SetActive(shown);
    if (!GameSettings::IsMobilePlatform()) Input::SetCursorLocked(!shown && CursorMode == CursorLock::Locked);
}

void Menu::OfferGamepads(ui::Dropdown& own, Ref<ui::Dropdown> other, const char* key, int& number) {
    std::vector<std::string> options = InputHelper::GetGamepadNames();
    options.insert(options.begin(), "None");
    own.SetOptions(options);
    // The number is captured by reference, so it must outlive the dropdown's connection. A gamepad
    // picked here is taken from the other player, who goes back to "None".
    own.onValueChanged.Connect(this, [other, key, &number](int chosen) {
        Preferences::SetInt(key, number = chosen);
        if (other->Value() == chosen) other->SetValue(0);
    });
    // Fewer gamepads may be connected than when the choice was stored, so an index past the list
    // is passed over.
    if (const int stored = Preferences::GetInt(key); stored >= 0 && stored < int(options.size())) own.SetValue(stored);
}

}  // namespace Vantor
