#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

/// The HUD's offer to go into the location that the player stands in.
class EnterLocationUI : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> EnterLocationInterface;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> locationName;
    bool showingInterface = false;

    void UpdateInterface();
    void EnterLocation();

private:
    void Start() override { Hide(); }
    void Update() override;
    void OnDisable() override { Hide(); }
    void Hide();
};

}  // namespace KorvelStudios
