#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

/// The black screen of transitions. Its calls do nothing while there is none.
class UIFade : public engine::Component {
public:
    static inline engine::Ref<UIFade> instance;

    static engine::Ref<engine::ui::CanvasGroup> canvasGroup();
    static void FadeIn();
    static void FadeOut();
    /// Fades in now, and out `duration` real seconds later.
    static void FadeInOut(float duration);

private:
    void OnCreate() override;

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
};

}  // namespace KorvelStudios
