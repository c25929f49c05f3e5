/*
 * Stacks the in-car buttons in a column and ties them to the VehicleUI component that sits on the
 * column itself; the music buttons then join the same column.
 */
#include "content/driving/VehicleButtons.h"

#include "content/media/MusicScreens.h"
#include "player_vehicles/player_car/VehicleUI.h"

using KorvelStudios::VehicleUI;

namespace content {

VehicleUI& BuildVehicleButtons(Widget hud) {
    const Widget bar = hud.Column("vehicle_buttons", 20.f).Pin(kTopRight, {-kMargin, -108.f});
    auto& buttons = bar.Add<VehicleUI>();
    // Each keeps its place while the others come and go, so that a thumb can learn where it is.
    const auto add = [&](std::string name, engine::ui::Sprite icon, void (VehicleUI::*action)()) {
        // The slot is a 64 by 64 group with the button inside it, so hiding the button does not
        // take the slot away.
        return bar.Group("slot").Size(64, 64).HudButton(std::move(name), std::move(icon)).OnClick(buttons, action);
    };
    buttons.trunkDoor = add("trunk", "luggage", &VehicleUI::ToggleTrunk).KeyCap("U");
    buttons.exitCarButton = add("exit_car", "directions_walk", &VehicleUI::ExitVehicle).KeyCap("F");
    // Starts hidden, and binds its own key and gamepad button; the two above get a key cap without
    // a shortcut.
    buttons.upsideDownVehicle = add("reset_car", "flip_camera_android", &VehicleUI::ResetVehiclePosition)
                                    .Shortcut(engine::Key::R, engine::GamepadButton::RightStick)
                                    .KeyCap("R")
                                    .Hidden();
    AddMusicButtons(bar);
    return buttons;
}

}  // namespace content
