#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios::Game::Map {

/// The minimap on the HUD: opens the map, and points at the marker from its rim while that is out of sight.
class MinimapUI final : public engine::Component {
public:
    static inline engine::Ref<MinimapUI> instance;

    engine::Ref<engine::SceneObject> map;  ///< shown only in scenes that have a map
    engine::Ref<engine::ui::RectTransform> destinationIcon;

    void OpenMap();
    void CloseMap();

private:
    void OnCreate() override;
    void Update() override;
};

}  // namespace KorvelStudios::Game::Map
