#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

/// How dialogs and popups come and go: `panel` is the backdrop and `content`, which may be empty, the box on it.
class UIPanelAnimation {
public:
    enum class ScaleType { all, x, y };
    using Group = engine::Ref<engine::ui::CanvasGroup>;

    static void FadeIn(Group panel, Group content);
    static void FadeOut(Group panel, Group content);
    static void PopIn(ScaleType scaleType, Group panel, Group content, float delay);
    static void PopOut(ScaleType scaleType, Group panel, Group content, float delay);
    static void PopAndFade(bool fadeState, ScaleType scaleType, Group panel, Group content);
};

}  // namespace KorvelStudios
