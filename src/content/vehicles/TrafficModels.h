#pragma once

#include <array>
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
    float share = 1;                        ///< how common it is in the street, relative to the others
    std::array<engine::MeshPtr, 3> levels;  ///< nearest first: about 1,200, 300 and 80 triangles
};

/// Made on first use.
const std::vector<TrafficModel>& TrafficModels();
/// Paint colours as often as they are seen in the street: pick evenly.
const std::vector<engine::Color>& TrafficPaints();

/// Draws any traffic model in one call. The paint is "_Color" times the renderer's tint. The lamps are the 0..1
/// properties
/// "_FrontLights", "_RearLights", "_BrakeLights", "_ReverseLights", "_BlinkLeft" and "_BlinkRight".
const engine::MaterialPtr& TrafficMaterial();

/// Gives `car` the three levels, switched by distance and drawn up to `farthest` metres away.
std::vector<engine::Ref<engine::MeshRenderer>> AddTrafficModel(engine::SceneObject& car, const TrafficModel& model,
                                                               engine::Color paint, float farthest = 220.f);

}  // namespace content
