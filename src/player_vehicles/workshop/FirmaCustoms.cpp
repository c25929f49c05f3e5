/*
 * Switches on the `escada` object and puts `skin` on the body material, when called or by itself
 * shortly after the start.
 */
#include "player_vehicles/workshop/FirmaCustoms.h"

#include "player_vehicles/components/VehicleMaterialManager.h"

using namespace engine;

void FirmaCustoms::Start() {
    if (applyOnStart) CallAfter(kStartDelay, [this] { ApplyFirmaPreset(); });
}

void FirmaCustoms::ApplyFirmaPreset() {
    if (escada) escada->SetActive(true);
    if (const auto materials =
            object().GetInChildren<KorvelStudios::Vehicles::VehicleMaterialManager>(Inactive::Include))
        materials->SetMaterialSkin("body", skin);
}
