#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Light;
}

namespace KorvelStudios::Gameplay::GameJob::Energia {

/// A street-light pole that a run of the energy company can break and repair. The poles of the loaded scene stand in
/// a registry, in the order they came in; a pole leaves it when it is destroyed.
class EnergiaPosteObject : public engine::Component {
public:
    static inline std::vector<engine::Ref<EnergiaPosteObject>> postesList;

    /// The lamp's pool of light: its object is active at night, and the light itself is off while the pole is broken.
    engine::Ref<engine::Light> lightRenderer;
    /// Covers the glowing lantern, which is part of the town's mesh, while the pole is broken.
    engine::Ref<engine::SceneObject> darkLantern;
    engine::Ref<engine::SceneObject> checkpoint;  ///< spawned for the current run

    bool IsBroken() const { return broken_; }
    void SetBroken(bool broken);
    void UpdatePosteDayNight();
    /// On every pole; raised by the day-night switch.
    static void UpdateDayTime();

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void ApplyLamp();

    bool broken_ = false;
};

}  // namespace KorvelStudios::Gameplay::GameJob::Energia
