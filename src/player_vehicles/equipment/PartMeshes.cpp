/*
 * Merges meshes by moving their objects under a combiner and then letting it combine what it
 * holds.
 */
#include "player_vehicles/equipment/PartMeshes.h"

#include "engine/render/MeshRenderer.h"
#include "kits/mesh_combiner/MeshCombiner.h"
#include "shell/flow/GameState.h"

namespace KorvelStudios {

using namespace engine;

namespace {

void MergeUnder(kits::MeshCombiner& combiner, const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) object->transform().SetParent(combiner.transform());
    combiner.CombineMeshes();
}

}  // namespace

void VehiclePartsMeshManager::Start() {
    if (GameState::GameplayState()) Combine();
}

void VehiclePartsMeshManager::Combine() {
    for (const VehiclePartsMesh& group : vehiclePartsMeshes) MergeUnder(*group.combiner, group.Objects);
}

void MeshCombinerHelper::Start() {
    // A lone mesh lends the parent its pose. This must come before the mesh becomes a child, or
    // moving the parent would move the mesh too. With several meshes the parent stays put.
    if (portaMalasMesh.size() == 1)
        portaMalasParent->transform().SetPose(portaMalasMesh.front()->transform().WorldPose());
    MergeUnder(*portaMalasParent, portaMalasMesh);
}

Ref<MeshRenderer> MeshCombinerTag::meshFilter() const {
    return object().Get<MeshRenderer>();
}

}  // namespace KorvelStudios
