#pragma once

#include "content/vehicles/VehicleModel.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"

namespace engine {
class MeshRenderer;
class WorldText;
}  // namespace engine

namespace content {

/// The objects that show a player's vehicle, for its template to give behaviour to.
struct VehicleLooks {
    engine::Ref<engine::MeshRenderer> body;
    engine::Ref<engine::SceneObject> bonnet, frontBumper, rearBumper;  ///< a cab-over truck has no bonnet
    engine::Ref<engine::SceneObject> lid, lidSkin;                     ///< the first is at the hinge
    std::vector<engine::Ref<engine::SceneObject>> panes;
    engine::Ref<engine::SceneObject> cabin, trim, seats, steeringWheel, eye;
    engine::Ref<engine::WorldText> frontPlate, rearPlate;
    std::map<std::string, engine::Ref<engine::SceneObject>> options;  ///< by their keys
};

VehicleLooks AddVehicleLooks(engine::SceneObject& root, const VehicleDesign& design);

struct WheelLooks {
    engine::Ref<engine::MeshRenderer> rim, tyre, brake;
    engine::Ref<engine::Transform> spawnPoint;
};

/// `view` spins and `hub` does not.
WheelLooks AddWheelLooks(engine::SceneObject& view, engine::SceneObject& hub, const VehicleDesign& design, bool left);

/// A renderer that leaves the shadow to the body's.
engine::MeshRenderer& AddShadowless(engine::SceneObject& object, engine::MeshPtr mesh,
                                    std::vector<engine::MaterialPtr> materials);

}  // namespace content
