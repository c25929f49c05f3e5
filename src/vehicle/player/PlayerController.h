#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Forward.h"
#include "vehicle/player/InitializePlayer.h"

namespace Vantor {

/// Puts the player in one vehicle at a time: binds the camera, the input, the HUD and whatever else follows it.
class PlayerController final : public InitializePlayer {
public:
    static inline engine::Ref<PlayerController> Instance;
    static inline engine::Signal<engine::Ref<VehicleController>> OnInitialize;
    /// The bound vehicle's collisions. A handler hears them from the next binding on.
    static inline engine::Signal<> OnCollision;

    /// Bound and unbound in this order.
    std::vector<engine::Ref<InitializePlayer>> InitializeObjects;
    /// The driving HUD's canvases, which the shell hides and fades with the other HUDs.
    std::vector<engine::Ref<engine::ui::CanvasGroup>> HudCanvases;
    bool NeedAddAudiolistinerToCar = true;
    bool CanExitFromCar = false;
    /// With the car that was left, once everything is unbound.
    engine::Signal<engine::Ref<CarController>> OnExitAction;

    /// Made from the settings' template for this platform when there is none.
    static PlayerController& GetOrCreatePlayerController();
    static PlayerController& Instantiate();

    /// An empty vehicle destroys the controller.
    bool Initialize(engine::Ref<VehicleController> vehicle) override;
    void Uninitialize() override;

    void EnterInCar(engine::Ref<CarController> car);
    /// Only while CanExitFromCar holds.
    void ExitFromCar();
    /// Takes the car from the driver and brakes it, or gives it back, even if the player has left it meanwhile.
    void ForceStopCar(bool value);
    void SetWorldPos(const engine::Transform& targetPoint);

private:
    void OnCreate() override;
    void OnDestroy() override;

    engine::Ref<CarController> forceStopped_;
};

}  // namespace Vantor
