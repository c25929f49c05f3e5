#pragma once

#include "jobs_world/traffic/TrafficCarLooks.h"
#include "kits/traffic/IVehicleLights.h"

namespace KorvelStudios {

/// Shows a traffic car's lamps through the shader of its body.
class VehicleTrafficLightsController final : public engine::Component, public kits::IVehicleLights {
public:
    float blinkTime = 0.5f;                                   ///< real seconds on, and as many off
    std::vector<engine::Ref<engine::SceneObject>> lightObjs;  ///< shown with the main lights

    void DeactivateLights() override;
    void Initialize() override;
    void SetBlinker(kits::BlinkType type) override;
    void SetBrakeLights(bool active) override;
    void SetMainLights(bool active) override;
    void SetReverseLights(bool active) override;
    void UpdateLights(float realtimeSinceStartup) override;

private:
    struct Blinker {
        bool requested = false, lit = false;
    };

    void SetLamp(const char* name, bool on);
    void DarkenAll();
    void Blink(Blinker& blinker, const char* lamp);

    engine::Ref<AutoColorTrafficCar> colorTraffic_;
    Blinker left_, right_;
    float currentTime_ = 0.f;
    bool updateLights_ = false;
};

}  // namespace KorvelStudios
