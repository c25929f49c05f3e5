#include "content/vehicles/Fleet.h"

#include "content/vehicles/TrafficModels.h"
#include "content/vehicles/VehicleDesign.h"
#include "content/vehicles/VehicleTemplate.h"
#include "content/vehicles/WorkshopCatalogue.h"
#include "player_vehicles/customs/VehicleCustomsDatabase.h"
#include "player_vehicles/garage/VehicleDatabase.h"

namespace content {

using namespace engine;
using KorvelStudios::VehicleDatabase;
using KorvelStudios::Vehicles::Customs::VehicleCustomsDatabase;

void RegisterFleet() {
    VehicleDatabase catalogue;
    for (const VehicleDesign& design : FleetDesigns()) {
        catalogue.vehicles.push_back({.name = design.name,
                                      .uid = design.uid,
                                      .price = design.price,
                                      .vehicleTemplate = VehicleTemplate(design),
                                      .canShowOnStore = design.canShowOnStore,
                                      .canUnlockWithAd = design.canUnlockWithAd,
                                      .canAlugar = design.canAlugar});
    }
    Assets::Register<VehicleDatabase>(VehicleDatabase::kAssetName, [catalogue] { return catalogue; });

    VehicleCustomsDatabase keys{{{.name = "Carroceria"}}};
    for (const WorkshopCatalogue::PartSet& set : WorkshopCatalogue::Shared().partSets)
        keys.customsKeys.front().keys.push_back({set.name, set.key});
    Assets::Register<VehicleCustomsDatabase>(VehicleCustomsDatabase::kAssetName, [keys] { return keys; });

    // Read now, so that a bad colour stops start-up.
    TrafficPaints();
}

}  // namespace content
