#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"

namespace kits {

/// Draws the skinned meshes below its object as one, with a submesh for each material, on the skeleton of the first.
/// The merged renderers are destroyed, so switching one of them on later brings nothing back. Keep what must stay
/// separate, such as hair that changes, on the leave-out list.
class SkinnedMeshCombiner : public engine::Component {
public:
    /// These objects and everything below them stay as they are.
    std::vector<engine::Ref<engine::SceneObject>> leaveOut;
    engine::Signal<> OnCombined;

    /// Merges the active skinned renderers that share the first one's bones, into a new child "Combined". Does nothing
    /// with fewer than two.
    void CombineMeshes();
};

}  // namespace kits
