#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/input/InputActions.h"
#include "vehicle/body/ICarControl.h"
#include "vehicle/lights/CarLightType.h"
#include "vehicle/player/InitializePlayer.h"

namespace engine {
struct Gamepad;
}

namespace Vantor {

class CarLighting;
class CarSFX;

/// The player as a driver. Reads the keyboard and the gamepad itself; the touch schemes write into it.
class CarControllerInput final : public InitializePlayer, public ICarControl {
public:
    using Key = engine::Key;

    struct KeyBindings {
        std::string HorizontalAxis = "Horizontal", VerticalAxis = "Vertical";
        Key PichUpKey = Key::Keypad8, PichDownKey = Key::Keypad2;
        Key NextGearKey = Key::LeftShift, PrevGearKey = Key::RightShift;
        Key SwitchLightsKey = Key::L;
        Key SwitchLeftTurnLightsKey = Key::Q, SwitchRightTurnLightsKey = Key::E, SwitchAlarmKey = Key::X;
        Key ConnectTrailerKey = Key::T;
        Key ChangeViewKey = Key::C;
        Key HandBrakeKey = Key::Space, BoostKey = Key::LeftAlt;
        Key EnterExitKey = Key::F;
    };
    /// Names of engine::Input's axes and buttons.
    struct NamedBindings {
        std::string SteerAxis = "Steer", AccelerationAxis = "Acceleration", BrakeReverseAxis = "BrakeReverse";
        std::string PitchAxis = "Pitch";
        std::string BoostButton = "Boost", HandBrakeButton = "HandBrake";
        std::string NextGearButton = "NextGear", PrevGearButton = "PrevGear";
        std::string SwitchLightsButton = "SwitchLights";
        std::string SwitchLeftTurnLightsButton = "SwitchLeftTurnLights";
        std::string SwitchRightTurnLightsButton = "SwitchRightTurnLights";
        std::string SwitchAlarmButton = "SwitchAlarm";
        std::string ConnectTrailerButton = "ConnectTrailer";
        std::string ChangeViewButton = "ChangeView";
        std::string EnterExitButton = "EnterExit";
        std::string DpadX = "DpadX", DpadY = "DpadY";
        std::string MouseX = "Mouse X", MouseY = "Mouse Y";
    };
    /// The music player's, for the in-car music buttons: the d-pad with the back button held, which leaves the d-pad
    /// to the car otherwise.
    struct GamepadInputs {
        using enum engine::GamepadButton;
        engine::InputAction OpenMusicPlayer{
            .name = "OpenMusicPlayer", .gamepadButtons = {DpadUp}, .gamepadChord = true};
        engine::InputAction NextMusic{.name = "NextMusic", .gamepadButtons = {DpadRight}, .gamepadChord = true};
        engine::InputAction PlayPauseMusic{
            .name = "PlayPauseMusic", .gamepadButtons = {DpadDown}, .gamepadChord = true};
        engine::InputAction PrevMusic{.name = "PrevMusic", .gamepadButtons = {DpadLeft}, .gamepadChord = true};
    };

    /// The one that is bound.
    static inline engine::Ref<CarControllerInput> instance;
    /// The gamepads chosen in the developers' menu; 0 is none.
    static inline int GamepadP1no = 0, GamepadP2no = 0;

    float HorizontalChangeSpeed = 10.f;         ///< of the steering, per second
    bool RotateCameraWithMousePressed = false;  ///< the mouse looks by dragging the look pad
    bool UseBindingsFromInputManager = false;   ///< `names` in place of `keys`
    KeyBindings keys;
    NamedBindings names;
    GamepadInputs gamepadInputs;

    /// The player asks to enter a location, in this frame.
    bool enterLocation = false;
    engine::Signal<> OnChangeViewAction;
    engine::Signal<> OnDestroyAction;

    bool Initialize(engine::Ref<VehicleController> vehicle) override;
    void Uninitialize() override;

    float Acceleration() const override { return acceleration_; }
    float BrakeReverse() const override { return brakeReverse_; }
    float Horizontal() const override { return horizontal_; }
    float Pitch() const override { return pitch_; }
    bool HandBrake() const override { return handBrake_; }
    bool Boost() const override { return boost_; }
    /// What Horizontal is easing towards.
    float TargetHorizontal() const { return targetHorizontal_; }
    /// Degrees to look round in this frame. It counts only while ManualCameraRotation holds.
    engine::Vec2 ViewDelta() const { return viewDelta_; }
    bool ManualCameraRotation() const { return manualCameraRotation_; }
    bool isGamepad() const { return isGamepad_; }

    void SetAcceleration(float value) { acceleration_ = value; }
    void SetBrakeReverse(float value) { brakeReverse_ = value; }
    void SetSteer(float value) { targetHorizontal_ = value; }
    void SetPitch(float value) { pitch_ = value; }
    void SetHandBrake(bool value) { handBrake_ = value; }
    void SetBoost(bool value) { boost_ = value; }
    void SetViewDelta(engine::Vec2 value) { viewDelta_ = value; }
    void SetEnterLocation(bool value) { enterLocation = value; }

    // Each command does nothing when the car lacks what it needs.
    void Horn();
    void ChangeView() { OnChangeViewAction(); }
    void TryExitFromCar();
    void SwitchLeftTurnSignal() { SwitchTurns(TurnsStates::Left); }
    void SwitchRightTurnSignal() { SwitchTurns(TurnsStates::Right); }
    void SwitchAlarm() { SwitchTurns(TurnsStates::Alarm); }
    void SwitchLights();
    void NextGear();
    void PrevGear();
    void OpenTrunk();
    void ConnectTrailer();
    void ResetCar();
    void RestoreCar();

    static bool IsPointerOverUIObject(engine::Vec2 screenPosition);

private:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override { enterLocation = false; }
    void OnDestroy() override { OnDestroyAction(); }

    void SwitchTurns(TurnsStates state);
    void ReadLook();
    void ReadSources();
    void ReadDesktop();
    void ReadFixedKeys();
    void ReadNamedBindings();
    /// The directions that went down in this frame, as -1, 0 or 1 each way.
    engine::Int2 ReadDpad();
    void ReadGamepad(const engine::Gamepad& pad);
    void ReleaseControls();

    engine::Ref<CarLighting> lighting_;
    engine::Ref<CarSFX> sound_;
    float acceleration_ = 0.f, brakeReverse_ = 0.f, horizontal_ = 0.f, targetHorizontal_ = 0.f, pitch_ = 0.f;
    bool handBrake_ = false, boost_ = false;
    engine::Vec2 viewDelta_;
    bool manualCameraRotation_ = false;
    engine::Int2 prevDpad_{0};
    bool isGamepad_ = false;
    bool chorded_ = false;  ///< the back button, held, has made a chord since it went down
};

}  // namespace Vantor
