#pragma once

#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "places/locations/LocationsManager.h"
#include "places/triggers/ITriggerEvent.h"

namespace KorvelStudios::Gameplay::GameJob::Energia {

class EnergiaBonusTimeTrigger;
class EnergiaPosteObject;

/// The energy company's yard: its menu, where its truck stands, where the own car waits, and where a run comes back.
class EmpresaEnergiaLocation : public engine::Component, public ILocation, public ITriggerEvent {
public:
    static constexpr const char* kName = "NRV Energia";
    /// The company the menu was opened at.
    static inline engine::Ref<EmpresaEnergiaLocation> location;

    engine::Ref<engine::SceneObject> worldIcon;
    engine::Ref<engine::Transform> VehicleJobSpawnPoint, PlayerVehicleParkPosition;
    engine::Ref<engine::SceneObject> checkpointIndicator;  ///< where an untimed run comes back to
    engine::Ref<EnergiaBonusTimeTrigger> timeTrigger;

    std::string nameLocation() const override { return kName; }
    bool CanEnter() const override;
    void Enter() override;
    void Exit();

    void OnEnterTrigger(DetectTrigger& detector) override;
    void OnExitTrigger(DetectTrigger&) override { LocationsManager::Leave(*this); }
};

/// The marker of the pole to repair; only a vehicle sets it off.
class PosteEnergiaCheckpoint : public engine::Component, public ITriggerEvent {
public:
    static constexpr const char* kTemplate = "Poste_Chekpoint";

    engine::Ref<engine::SceneObject> visual, minimapIcon;
    engine::Ref<EnergiaPosteObject> PosteObject;

    void OnEnterTrigger(DetectTrigger& detector) override;
    void OnExitTrigger(DetectTrigger&) override {}
};

/// The ring at the company's gate that gives bonus time after ten repairs.
class EnergiaBonusTimeTrigger : public engine::Component, public ITriggerEvent {
public:
    void OnEnterTrigger(DetectTrigger& detector) override;
    void OnExitTrigger(DetectTrigger&) override {}
    /// Shows the ring while a run is in progress; otherwise it only hides.
    void ReEnable();
    void Show(bool shown);
    bool Shown() const;

private:
    engine::Tween reEnable_;
};

/// Puts the checkpoint on a pole.
void SpawnCheckpoint(EnergiaPosteObject& poste);

}  // namespace KorvelStudios::Gameplay::GameJob::Energia
