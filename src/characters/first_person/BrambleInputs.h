#pragma once

#include "engine/core/SceneObject.h"

namespace KorvelStudios {

/// Reads the gamepad, the touch screen or the keyboard for the first-person walker, whichever was used last.
class BrambleInputs : public engine::Component {
public:
    engine::Vec2 move{0.f};         ///< at most 1 long
    engine::Vec2 virtualMove{0.f};  ///< pushed by on-screen controls; not used in touch mode
    engine::Vec2 keyboardMove{0.f};
    engine::Vec2 look{0.f};  ///< degrees in this frame
    /// `jump` and `enterVehicle` stay set until their reader clears them.
    bool jump = false, sprint = false, enterVehicle = false;
    bool isGamepad = false;
    bool cursorLocked = true;

    void MoveInput(engine::Vec2 direction) { virtualMove = direction; }
    void JumpInput(bool held) { jump = held; }
    void SprintInput(bool held) { sprint = held; }
    void EnterVehicleInput(bool) { enterVehicle = true; }
    void SetCursorState(bool locked);

    /// Before the walker that reads it.
    int ExecutionOrder() const override { return -10; }

private:
    void Update() override;
    void OnApplicationFocus(bool) override { SetCursorState(cursorLocked); }

    void ReadGamepad();
    void ReadKeyboard();
    void ReadLook();
};

}  // namespace KorvelStudios
