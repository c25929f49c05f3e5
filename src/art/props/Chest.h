#pragma once

#include "engine/render/Mesh.h"

namespace art {

/// A small wooden chest with brass corners, a lid with a brass band and a lock, standing on y = 0, its front to +z.
/// About 0.9 x 0.6 x 0.6 m.
engine::MeshPtr MakeChest();

}  // namespace art
