#pragma once

#include "shell/settings/SettingsApplier.h"

namespace engine {
class Camera;
}

namespace KorvelStudios {

/// Gives the camera on its object the player's view distance, shadows and post-processing.
class CameraObject : public SettingsApplier {
public:
    /// The last one enabled on an object with the main camera's tag.
    static inline engine::Ref<CameraObject> LastMainCamera;

    engine::Ref<engine::Camera> m_Camera;  ///< found when unset

    void OnApplySettigns() override;

private:
    void OnEnable() override;
};

}  // namespace KorvelStudios
