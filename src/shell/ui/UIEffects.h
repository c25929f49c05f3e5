#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

class UIEffects {
public:
    /// The group stops taking input at once; only a fade-in with `blockRaycast` gives it back, at its end.
    static void Fade(engine::Ref<engine::ui::CanvasGroup> canvasGroup, bool value, float duration, bool blockRaycast);
};

}  // namespace KorvelStudios
