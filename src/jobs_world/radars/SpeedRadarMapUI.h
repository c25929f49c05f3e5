#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

namespace Triggers {
class SpeedRadarTrigger;
}

/// A radar's three tiers, ticked where the record reaches them, and the record. One copy sits in the HUD; the main one
/// on the map screen.
class SpeedRadarMapUI : public engine::Component {
public:
    static inline engine::Ref<SpeedRadarMapUI> instance;

    // Each tier label's parent has a child "check" with an image.
    engine::Ref<engine::ui::Text> easySpeedText, mediumSpeedText, hardSpeedText, playerRecord;
    engine::Ref<engine::SceneObject> panel;
    bool isMain = false;

    /// On the main copy.
    static void ShowSpeedRadar(const Triggers::SpeedRadarTrigger& targetRadar);
    void ShowSpeedRadarPanel(const Triggers::SpeedRadarTrigger& targetRadar);
    void Close();
    bool IsShown() const;

private:
    void OnCreate() override;
    /// A screen that comes back, such as the map, opens without the radar of its last visit.
    void OnEnable() override;
};

}  // namespace KorvelStudios
