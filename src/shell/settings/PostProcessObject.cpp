/*
 * Turns the post-process level into on and off flags for the effects of the PostVolume on the same
 * object, whenever the base class calls for it.
 */
#include "shell/settings/PostProcessObject.h"

#include "engine/render/PostVolume.h"
#include "shell/settings/SettingsData.h"

using namespace engine;

namespace KorvelStudios {

void PostProcessObject::OnApplySettigns() {
    const bool low = GraphicsData::post_process() == 1, high = GraphicsData::post_process() == 2;
    PostVolume& volume = *object().Get<PostVolume>();
    volume.tonemapping.active = high;
    volume.colorAdjustments.active = low || high;
    // Both levels share the colour adjustments but use different parts: 1 takes contrast and
    // saturation, 2 only the exposure.
    volume.colorAdjustments.postExposure.enabled = high;
    volume.colorAdjustments.contrast.enabled = low;
    volume.colorAdjustments.saturation.enabled = low;
    volume.liftGammaGain.active = high;
    volume.bloom.active = high;
}

}  // namespace KorvelStudios
