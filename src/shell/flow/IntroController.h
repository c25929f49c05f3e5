#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

/// Ends the splash: its overlay covers the screen, the main menu loads behind it, and the root UI fades it away.
class IntroController : public engine::Component {
public:
    static constexpr float kSplashSeconds = 7.f;

    static inline engine::Ref<IntroController> Instance;

    static void Close();

private:
    void OnCreate() override;
    void Start() override;

    engine::Ref<engine::ui::CanvasGroup> cg_;
};

}  // namespace KorvelStudios
