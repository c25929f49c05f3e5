/*
 * Makes renamed copies of materials, puts them into renderers and tells whether two materials
 * count as the same.
 */
#include "player_vehicles/components/TargetMeshRenderer.h"

namespace KorvelStudios::Vehicles {

using namespace engine;

MaterialPtr InstanceOf(const Material& source) {
    MaterialPtr instance = source.Copy();
    // The new name keeps SameMaterial from matching the copy with its source.
    instance->name += "_Instanced";
    return instance;
}

void AssignMaterial(const std::vector<TargetMeshRenderer>& targets, const MaterialPtr& material) {
    // An index outside the renderer's list throws, through at().
    for (const TargetMeshRenderer& target : targets)
        if (target.MeshRenderer) target.MeshRenderer->materials.at(target.index_material) = material;
}

bool SameMaterial(const MaterialPtr& a, const MaterialPtr& b) {
    // Unnamed materials match only as the same object, and null matches nothing, not even null.
    return a && b && (a == b || (!a->name.empty() && a->name == b->name));
}

}  // namespace KorvelStudios::Vehicles
