/*
 * Ties the workshop's trigger to LocationsManager: arriving claims the slot for the current
 * location if it is free, and leaving gives it up if this location holds it.
 */
#pragma once

#include "places/locations/LocationsManager.h"
#include "places/triggers/ITriggerEvent.h"

namespace KorvelStudios {

/// The entrance of the workshop.
class VehicleCustomsLocation : public engine::Component, public ILocation, public ITriggerEvent {
public:
    std::string nameLocation() const override { return "Oficina"; }
    bool CanEnter() const override;
    void Enter() override;

    void OnEnterTrigger(DetectTrigger&) override { LocationsManager::Arrive(*this); }
    void OnExitTrigger(DetectTrigger&) override { LocationsManager::Leave(*this); }
};

}  // namespace KorvelStudios
