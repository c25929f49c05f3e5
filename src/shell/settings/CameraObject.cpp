/*
 * Pushes the player's graphics settings into a camera and records the main camera's component when
 * it is enabled.
 */
#include "shell/settings/CameraObject.h"

#include "engine/render/Camera.h"
#include "shell/settings/SettingsData.h"

using namespace engine;

namespace KorvelStudios {

void CameraObject::OnEnable() {
    if (object().Tag() == Camera::kMainTag) LastMainCamera = this;
    SettingsApplier::OnEnable();
}

void CameraObject::OnApplySettigns() {
    if (!m_Camera) m_Camera = object().Get<Camera>();
    m_Camera->renderPostProcessing = GraphicsData::post_process() > 0;
    // HDR belongs to level 1 alone; level 2 has post-processing without it.
    m_Camera->allowHdr = GraphicsData::post_process() == 1;
    m_Camera->renderShadows = GraphicsData::shadows();
    m_Camera->farClip = GraphicsData::render_distance();
}

}  // namespace KorvelStudios
