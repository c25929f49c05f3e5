#pragma once

#include <functional>
#include <vector>

#include "engine/core/Tween.h"
#include "engine/ui/Sprite.h"
#include "shell/ui/UIPanel.h"

namespace engine {
class AudioSource;
}

namespace KorvelStudios {

/// Covers a scene switch, and closes by itself once the scene loader is done.
class LoadingScreen : public UIPanel {
public:
    static inline engine::Ref<LoadingScreen> instance;

    engine::Ref<engine::ui::Image> background_image;
    /// Each gives its picture when it is drawn by lot, so that only those that are seen are ever painted.
    std::vector<std::function<engine::ui::Sprite()>> backgrounds;
    engine::Ref<engine::Transform> loading_icon;
    engine::Ref<engine::ui::Text> version_label;

    static void SetEnable(bool enable);

    void OnPanelCreate() override;
    void Open() override;
    void Close() override;

private:
    /// Lets go of the picture.
    void OnDisable() override;
    void FadeIn();
    void FadeOut();
    void FadeMusic(float volume, float seconds);

    engine::Ref<engine::ui::CanvasGroup> cg_, content_;
    engine::Ref<engine::AudioSource> music_;
    engine::Tween spin_, check_;
};

}  // namespace KorvelStudios
