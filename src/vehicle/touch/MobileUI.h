#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace Vantor {

class BaseControls;
class CarControllerInput;
class PlayerController;

/// The on-screen controls of a car: shows the scheme that the settings ask for, and wires the command buttons.
/// Everything but the input is optional.
class MobileUI final : public engine::Component {
public:
    using ButtonRef = engine::Ref<engine::ui::Button>;

    engine::Ref<CarControllerInput> UserInput;
    engine::Ref<Vantor::PlayerController> PlayerController;  ///< found above when unset
    engine::Ref<engine::ui::Text> CurrentControlText;        ///< shows the name of the scheme's object
    /// In the order of the setting: buttons, steering wheel, tilt.
    std::vector<engine::Ref<BaseControls>> AllControls;
    engine::Ref<engine::SceneObject> manualGearPanel;

    ButtonRef NextGearBtn, PrevGearBtn;
    ButtonRef SwitchLightsBtn, SwitchLeftTurnSignalBtn, SwitchRightTurnSignalBtn, SwitchAlarmBtn;
    ButtonRef HornBtn, ChangeViewBtn, ConnectTrailerBtn, OpenTrunkBtn, ResetCarBtn, RestoreCarBtn;
    ButtonRef RestartSceneBtn, SetNextCarBtn;  ///< do nothing without a GameController
    ButtonRef ExitFromCar, SelectNextControl;  ///< their clicks are for the screen's builder to bind

    void LoadSettings();
    void SelectControl(int index);
    /// Lasts until the settings are next applied.
    void OnSelectNextControl();
    void ExitCar();
    void EnterLocation();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void WireButtons();

    int selectedIndex_ = 0;
    bool initialized_ = false;
};

}  // namespace Vantor
