/*
 * Spawns cars from the catalogue's templates and writes entries into the garage kept by
 * VehicleDataManager. Spawning and owning are separate steps: a new car carries a fresh entry that
 * joins the garage when AddVehicleToData is called with it. A rental is part of the entry itself,
 * as the mark "alg" and the start time "algtm". Nothing here saves the profile, so a caller that
 * adds or changes an entry has to do that afterwards.
 */
#include "player_vehicles/garage/VehicleManager.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "player_vehicles/garage/ProfileRecords.h"
#include "player_vehicles/garage/VehicleData.h"
#include "player_vehicles/garage/VehicleDataManager.h"
#include "shell/network/TrustedTime.h"
#include "vehicle/sound/VehicleSFX.h"

namespace KorvelStudios::VehicleManager {

using namespace engine;
using VehicleItem = VehicleDatabase::VehicleItem;

namespace {

const VehicleItem* FindOrLog(std::string_view uid) {
    const VehicleItem* item = VehicleDatabase::Find(uid);
    if (!item) Log::Error("The catalogue has no vehicle with the uid \"{}\"", uid);
    return item;
}

// Appends the sum of two draws to the name: "Van" with 1500 and 2000 gives "Van3500". A key
// already in the garage is drawn again, because storing under it would replace the other car's
// entry.
std::string NewSaveKey(const VehicleItem& item) {
    const auto draw = [] { return Random::Shared().Range(1000, 999999); };
    std::string key;
    do {
        key = item.name + std::to_string(draw() + draw());
    } while (VehicleDataManager::dataVehicles().Has(key));
    return key;
}

}  // namespace

// Counts down from 2700: 600 seconds after the start 2100 are left, and after 3000 seconds the
// result is -300. An unreadable start gives -1, so callers treat it as expired.
float RentalSecondsLeft(const Json& entry) {
    constexpr float kExpired = -1.f;
    const std::optional<DateTime> start = ProfileRecords::ReadTime(entry["algtm"]);
    if (!start) return kExpired;
    return float(kRentalSeconds - SecondsBetween(*start, TrustedNow()));
}

// The entry is a shared handle, so the marks reach the caller's data although it is passed by
// value. A second call overwrites the start and the countdown begins again.
void StartRental(Json entry) {
    entry.Set("alg", true);
    entry.Set("algtm", ProfileRecords::TimeText(TrustedNow()));
}

// An empty garage quietly gives an empty reference. An error is logged only when there are entries
// but none could be selected.
Ref<SceneObject> Spawn_CurrentPlayer_SelectedVehicle(Vec3 position, Quat rotation) {
    const std::optional<Json> entry = VehicleDataManager::GetSelectedVehicleDataSaved();
    if (entry) return SpawnVehicle_By_Json(*entry, position, rotation);
    if (VehicleDataManager::dataVehicles().Count() > 0)
        Log::Error("The catalogue has none of the vehicles in the garage");
    return {};
}

Ref<SceneObject> SpawnVehicle_By_Json(Json data, Vec3 position, Quat rotation) {
    const VehicleItem* item = FindOrLog(data["uid"].AsText());
    if (!item) return {};
    SceneObject& car = item->vehicleTemplate.Instantiate(position, rotation);
    car.Get<VehicleData>()->Load(std::move(data));
    return car;
}

Ref<SceneObject> SpawnGarageVehicle(int index, Vec3 position, Quat rotation) {
    const std::optional<Json> entry = VehicleDataManager::GetVehicleSavedData(index);
    return entry ? SpawnVehicle_By_Json(*entry, position, rotation) : nullptr;
}

// Accepts an empty reference, so the result of a failed spawn can be passed straight in. Inactive
// children are searched as well.
void MuteForShow(const Ref<SceneObject>& vehicle) {
    if (!vehicle) return;
    if (const auto sound = vehicle->GetInChildren<Vantor::VehicleSFX>(Inactive::Include))
        sound->object().SetActive(false);
}

Ref<SceneObject> SpawnNewVehicle_By_UID(std::string_view uid, Vec3 position, Quat rotation) {
    const VehicleItem* item = FindOrLog(uid);
    if (!item) return {};
    SceneObject& car = item->vehicleTemplate.Instantiate(position, rotation);
    VehicleData& data = *car.Get<VehicleData>();
    // The key is checked against the garage as it is now; it is not reserved there until the car
    // is added.
    data.key = NewSaveKey(*item);
    data.uid = uid;
    data.NewData();
    return car;
}

void AddVehicleToData(SceneObject& vehicle) {
    const VehicleData& car = *vehicle.Get<VehicleData>();
    VehicleDataManager::dataVehicles().Set(car.key, car.data);
    Log::Info("Adicionando Veiculo {} {} para o save {}", car.key, car.uid, car.data.ToText());
}

// Needs no spawned car, so a model can be added while another is on show. The entry starts with
// just its key and uid.
void AddNewVehicleToData(std::string_view uid) {
    const VehicleItem* item = FindOrLog(uid);
    if (!item) return;
    const std::string key = NewSaveKey(*item);
    VehicleDataManager::dataVehicles().Set(key, Json::Object({{"key_save", key}, {"uid", uid}}));
}

// Uses the plain lookup, so entries whose uid is not in the catalogue are passed over without
// logging an error.
bool HoldsKnownVehicle() {
    for (const auto& [key, entry] : VehicleDataManager::dataVehicles().Members())
        if (VehicleDatabase::Find(entry["uid"].AsText())) return true;
    return false;
}

// The presence of "alg" decides, not its value. With nothing selected an empty entry stands in,
// and the callback gets false and 0.
void CheckAluguelVeiculo(const std::function<void(bool, float)>& callback) {
    if (!callback) return;
    const Json entry = VehicleDataManager::GetSelectedVehicleDataSaved().value_or(Json());
    const bool rented = entry.Has("alg");
    callback(rented, rented ? RentalSecondsLeft(entry) : 0.f);
}

}  // namespace KorvelStudios::VehicleManager
