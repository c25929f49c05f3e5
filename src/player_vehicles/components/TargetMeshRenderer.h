#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"

namespace KorvelStudios::Vehicles {

/// One place in a renderer's list of materials.
struct TargetMeshRenderer {
    engine::Ref<engine::MeshRenderer> MeshRenderer;
    int index_material = 0;
};

/// A vehicle's private copy of a material.
engine::MaterialPtr InstanceOf(const engine::Material& source);
/// Targets whose renderer is gone are passed over.
void AssignMaterial(const std::vector<TargetMeshRenderer>& targets, const engine::MaterialPtr& material);
/// The same object, or one of the same name.
bool SameMaterial(const engine::MaterialPtr& a, const engine::MaterialPtr& b);

}  // namespace KorvelStudios::Vehicles
