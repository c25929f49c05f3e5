#pragma once

#include <functional>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/data/Json.h"

/// Spawns cars and adds them to the garage. A uid that is not in the catalogue logs an error, and spawns or adds
/// nothing.
namespace KorvelStudios::VehicleManager {

inline constexpr float kRentalSeconds = 2700.f;

/// Empty when the garage is.
engine::Ref<engine::SceneObject> Spawn_CurrentPlayer_SelectedVehicle(engine::Vec3 position, engine::Quat rotation);
/// The car shares `data` with whoever holds it.
engine::Ref<engine::SceneObject> SpawnVehicle_By_Json(engine::Json data, engine::Vec3 position, engine::Quat rotation);
engine::Ref<engine::SceneObject> SpawnGarageVehicle(int index, engine::Vec3 position, engine::Quat rotation);
/// A car with a fresh entry that is not in the garage.
engine::Ref<engine::SceneObject> SpawnNewVehicle_By_UID(std::string_view uid, engine::Vec3 position,
                                                        engine::Quat rotation);
/// Silences a car put on show in a garage, shop or showroom.
void MuteForShow(const engine::Ref<engine::SceneObject>& vehicle);

/// Replaces an entry with the same key.
void AddVehicleToData(engine::SceneObject& vehicle);
void AddNewVehicleToData(std::string_view uid);
/// Whether the garage holds a vehicle of the catalogue.
bool HoldsKnownVehicle();

/// Of a rented entry: negative once it has run out, and also when its start cannot be read.
float RentalSecondsLeft(const engine::Json& entry);
/// Marks the entry rented from now, for another full rental.
void StartRental(engine::Json entry);

/// Reports at once whether the selected vehicle is rented, and the time left (negative once it has expired).
void CheckAluguelVeiculo(const std::function<void(bool isAlugado, float secondsToExpire)>& callback);

}  // namespace KorvelStudios::VehicleManager
