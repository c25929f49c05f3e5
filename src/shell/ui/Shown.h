#pragma once

#include "engine/core/SceneObject.h"

namespace KorvelStudios {

/// Shows or hides a screen's part that it may not have been given.
inline void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace KorvelStudios
