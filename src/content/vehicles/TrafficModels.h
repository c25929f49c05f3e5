#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class MeshRenderer;
class SceneObject;
}  // namespace engine

namespace content {

/// A vehicle of the fleet as one cheap mesh, wheels and lamps included, standing on its origin and facing +z.
struct TrafficModel {
    std::string name;
    engine::Vec3 size;
    float wheelbase = 0;
    float share = 1;  ///< how common it is in the street, relative to the others
    /// Nearest first: about 1,200, 300 and 80 triangles. Only drawn: their streams go once the card has them.
    std::array<engine::MeshPtr, 3> levels;
    /// Where a rack with a load stands on the roof, found while the body could still be read; none for a roof that
    /// carries none.
    std::optional<engine::Vec3> roofLoad;
};

/// Metres: between a roof rack's two bars, along the car, and the longest load that it carries.
inline constexpr float kRackBarSpacing = 0.7f, kRoofLoadLength = 1.9f;

/// Made on first use.
const std::vector<TrafficModel>& TrafficModels();
/// Paint colours as often as they are seen in the street: pick evenly.
const std::vector<engine::Color>& TrafficPaints();

/// Draws any traffic model in one call. The paint is "_Color" times the renderer's tint. The lamps are the 0..1
/// properties
/// "_FrontLights", "_RearLights", "_BrakeLights", "_ReverseLights", "_BlinkLeft" and "_BlinkRight".
const engine::MaterialPtr& TrafficMaterial();

/// How high the body's surface is straight above the point (0, z) of the ground: its highest triangle there.
float HeightOnCentreLine(const engine::Mesh& body, float z);
/// Where a roof load `length` long stands on a rack whose two bars are `barSpacing` apart along the car: as near the
/// middle of the roof as it can be with both bars on a level stretch of it and the load over the car, not its nose or
/// tail. None for a roof too short or too curved to carry one.
std::optional<engine::Vec3> RoofLoadPlace(const engine::Mesh& body, float barSpacing, float length);

/// Gives `car` the three levels, switched by distance and drawn up to `farthest` metres away.
std::vector<engine::Ref<engine::MeshRenderer>> AddTrafficModel(engine::SceneObject& car, const TrafficModel& model,
                                                               engine::Color paint, float farthest = 220.f);

}  // namespace content
