#pragma once

#include <string>
#include <vector>

#include "jobs_world/tutorials/TutorialUI.h"

namespace engine {
class Camera;
}

namespace Vantor {
class VehicleController;
}

namespace KorvelStudios {

/// The first visit's tour of the on-foot controls, then the walk to the car behind a marker, then the enter button.
/// The job tutorial waits for it.
class FirstPersonCharacterTutorial : public ITutorial {
public:
    static constexpr std::string_view kSaveKey = "firstperson";
    static constexpr std::string_view kGoToVehicle = "goToVehicle", kEnterVehicleButton = "enterVehicleButton";

    struct GoToVehicle {
        int state = 0;  ///< 0 not started, 1 walking, 2 reached
        engine::Ref<engine::ui::RectTransform> vehicleIndicator;
        engine::Ref<engine::Camera> _camera;

        bool isFinished() const { return state == 2; }
    };

    static inline bool isFinishedTutorial = false;
    static inline bool isShowed = false;

    int buttonsStep = 0;
    std::string currentPart;
    std::vector<RectTransformTutorialObject> interfaceButtons;
    RectTransformTutorialObject enterVehicleButton;
    GoToVehicle goToVehicle;

    void OnStartTutorial() override;
    void OnTap() override;
    void OnEnterVehicle(engine::Ref<Vantor::VehicleController> vehicle);

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Load();
    void Save() const;
    void StepLogic();
    void Finish();
    /// False while the car or the camera is missing.
    bool PlaceMarker();
};

}  // namespace KorvelStudios
