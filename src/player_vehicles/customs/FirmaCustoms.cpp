/*
 * Dresses a company vehicle on request, or once by itself after a countdown that Start sets and
 * Update runs down.
 */
#include "player_vehicles/customs/FirmaCustoms.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "player_vehicles/components/VehicleMaterialManager.h"

using namespace engine;

namespace KorvelStudios::Vehicles::Customs {

void FirmaCustoms::Start() {
    if (applyOnStart) untilPreset_ = 0.5f;
}

void FirmaCustoms::Update() {
    if (untilPreset_ < 0.f) return;
    if ((untilPreset_ -= Time::Delta()) > 0.f) return;
    // Negative means no countdown, so the preset is not applied again next frame.
    untilPreset_ = -1.f;
    ApplyFirmaPreset();
}

void FirmaCustoms::ApplyFirmaPreset() {
    if (escada) escada->SetActive(true);
    // The manager is found even on a switched-off child.
    if (const Ref<VehicleMaterialManager> materials = object().GetInChildren<VehicleMaterialManager>(Inactive::Include))
        materials->SetMaterialSkin("body", skin);
}

}  // namespace KorvelStudios::Vehicles::Customs
