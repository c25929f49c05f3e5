/*
 * Turns a vehicle design into a garage entry, spawns it through the game's own VehicleManager and
 * finds parts and materials of the resulting object tree by name.
 */
#include "support/Fleet.h"

#include "content/vehicles/VehicleDesign.h"
#include "engine/render/MeshRenderer.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "support/Shell.h"

namespace test {

using namespace engine;

Json GarageEntry(std::string_view customs, std::string_view vehicle) {
    // The name must be the id of a known design, as the search result is used directly.
    const auto design = std::ranges::find(content::FleetDesigns(), vehicle, &content::VehicleDesign::id);
    Json entry = Json::Object({{"uid", design->uid}, {"key_save", "car"}});
    if (!customs.empty()) entry.Set("customs", Json::Parse(customs));
    return entry;
}

SceneObject& ShowCar(Json entry, Vec3 position) {
    SceneObject& car = *KorvelStudios::VehicleManager::SpawnVehicle_By_Json(entry, position, kIdentity);
    Play(2.f);
    return car;
}

SceneObject& PartOf(SceneObject& car, std::string_view objectName) {
    Ref<SceneObject> found;
    // On a match the assignment makes the visitor return false. Inactive objects are visited too,
    // so parts that are switched off can be found.
    car.Visit(Inactive::Include, [&](SceneObject& object) { return object.Name() != objectName || !(found = object); });
    return *found;
}

Material& MaterialOn(SceneObject& car, std::string_view objectName, int slot) {
    return *PartOf(car, objectName).Get<MeshRenderer>()->materials.at(slot);
}

OnAnEmptyLot::OnAnEmptyLot() {
    SeedProfile();
    StartGameIn(kEmptyLot);
    AddFloor();
}

}  // namespace test
