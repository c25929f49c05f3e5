#pragma once

#include "engine/core/SceneObject.h"

namespace kits {

/// Draws the meshes below its object as one, with a submesh for each material. Only the drawing is merged: the objects
/// stay, with their colliders and behaviour, and their renderers are switched off. So give it nothing that switches,
/// moves or breaks.
class MeshCombiner : public engine::Component {
public:
    /// Adds one child with the result. Renderers that are off, skinned, tinted or have overrides are left as they are.
    void CombineMeshes();
};

}  // namespace kits
