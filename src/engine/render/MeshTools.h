#pragma once

#include "engine/render/Mesh.h"

namespace engine {

class SceneObject;

namespace MeshTools {

/// Shared unit shapes around the origin. The quad lies in the xy plane and faces -z, towards a camera that is turned
/// as it is.
const MeshPtr& Quad();
const MeshPtr& Cube();
const MeshPtr& Sphere();

/// Adds one submesh of `source` (-1: all of it) to `target`, moved by `matrix`. Call Changed when done.
void Append(Mesh& target, const Mesh& source, const Mat4& matrix, int subMesh = -1);

/// A copy with about `share` of the triangles, moving the surface by no more than `maxError` of the mesh's size.
MeshPtr Simplified(const Mesh& mesh, float share, float maxError = 0.05f);

/// Replaces the enabled, unskinned MeshRenderers under `root` by one for each square of ground and each combination of
/// material, layer, shadow casting and distance range. Tints go into the vertex colours; renderers with overrides are
/// left alone. The distance ranges of the results are measured to their square.
void BatchStatic(SceneObject& root, float cellMetres = 100.f);

}  // namespace MeshTools

}  // namespace engine
