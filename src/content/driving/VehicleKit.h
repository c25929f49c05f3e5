#pragma once

#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace Vantor {
class CarController;
class CarSFX;
class VehicleController;
class VehicleDamageController;
struct GroundConfig;
}  // namespace Vantor

/// What a vehicle's template calls to sound, smoke and dent. Call them once the vehicle has its wheels. Positions are
/// in the vehicle's space.
namespace content {

enum class EngineNote {
    Synthesized,  ///< follows the throttle and the cabin view: for the player's cars
    Layered,      ///< plain loops that follow the revs only
};

/// `voice` names an engine of assets/driving/engines.json.
Vantor::CarSFX& AddCarSound(Vantor::CarController& car, std::string_view voice,
                            EngineNote note = EngineNote::Synthesized);
/// For a vehicle without an engine.
void AddVehicleSound(Vantor::VehicleController& vehicle);

/// Skid marks, tyre smoke, dust and sparks; exhaust and flames from the pipes' ends; smoke from a damaged engine.
void AddCarEffects(Vantor::CarController& car, const std::vector<engine::Vec3>& exhausts, engine::Vec3 engineBay);
void AddVehicleEffects(Vantor::VehicleController& vehicle);
/// For a GlassDO's ShardsParticles. `size` is about the pane's width, in metres.
engine::ParticleSystem& AddGlassShards(engine::SceneObject& glass, engine::Vec3 localPosition, float size = 1.f);

/// Gives a kind of ground its smoke or dust, below `holder`.
void AddGroundParticles(engine::SceneObject& holder, Vantor::GroundConfig& ground);

/// Dents every mesh below the vehicle but those of its wheels. List more on the controller that this returns.
Vantor::VehicleDamageController& AddVehicleDamage(Vantor::VehicleController& vehicle);
/// The same, and gives the car an engine that crashes wear out.
Vantor::VehicleDamageController& AddCarDamage(Vantor::CarController& car, engine::Vec3 engineBay);
/// Each is for an object with a mesh. A crash leaves the panel hanging; the next one, or the wind, tears it off.
void HingeAsBumper(engine::SceneObject& panel);
/// It hinges about its origin.
void HingeAsBonnet(engine::SceneObject& panel);
/// For a pane whose origin is in its middle.
void MakeBreakable(engine::SceneObject& pane);

}  // namespace content
