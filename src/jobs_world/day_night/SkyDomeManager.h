#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"

namespace engine {
class LensFlare;
class Light;
}  // namespace engine
namespace kits {
class SkyDome;
}

namespace KorvelStudios {

/// Turns the sky's hour into day or night, and switches everything that differs between them. Sits beside the SkyDome.
class SkyDomeManager final : public engine::Component {
public:
    enum class DayNightType { Day, Night };

    static constexpr const char* ENVIRONMENTNIGHT_SHADERHASH = "_ENVIRONMENT_NIGHT";
    static inline engine::Ref<SkyDomeManager> Instance;
    static inline DayNightType DayNight = DayNightType::Day;

    /// For the energy company's poles, ahead of everything else at a change.
    static inline engine::Signal<> UpdatePoleLamps;
    /// For the traffic: true at night. Raised on the first frame and at every change.
    static inline engine::Signal<bool> SetTrafficLights;

    engine::Ref<kits::SkyDome> sky;
    engine::Ref<engine::Light> sunLight;
    engine::Ref<engine::LensFlare> lensFlareLight;  ///< optional

    static bool IsNight() { return DayNight == DayNightType::Night; }

    /// Gives the sun the shadows that the settings and the device call for.
    void RefreshGraphics();
    void UpdateDayNight();
    bool IsChangedDayNightTime() const;
    void OnChangeDayNight();

private:
    void OnCreate() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    float lapsedTime_ = 0.f;
};

}  // namespace KorvelStudios
