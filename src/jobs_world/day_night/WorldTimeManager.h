#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"

namespace KorvelStudios {

class WorldTimeManager final : public engine::Component {
public:
    /// SkyDomeManager::DayNight already holds the new state.
    static inline engine::Signal<> onDayNightChange;
};

}  // namespace KorvelStudios
