#pragma once

#include "engine/core/Signal.h"
#include "shell/ui/UIPanel.h"

namespace KorvelStudios::Game::Map {

class WorldMapIcon;

/// The full-screen map. The game is paused while it is open.
class MapUI final : public UIPanel {
public:
    // The on-screen axes that pan and zoom it.
    static constexpr const char *kPadX = "Map Pad X", *kPadY = "Map Pad Y", *kZoom = "Map Zoom";

    static inline engine::Ref<MapUI> instance;
    /// With the world point of every tap on the map.
    static inline engine::Signal<engine::Vec3> onMapClickPoint;

    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::SceneObject> removeMarkButton;
    engine::Ref<engine::SceneObject> locationNamePanel;

    /// Switches the map's camera for a screen that shows it in passing.
    static void OnPreviewMap(bool value);
    /// Hides the name of the icon that was tapped before.
    static void ClickOnWorldMap();
    /// What a pad axis of 1 is multiplied by at this range: the farther out, the faster.
    static float PanSpeed(float range);

    void OnPanelCreate() override;
    void Open() override;
    /// Leaves the top bar and the back action to the back button.
    void Close() override;
    void RemoveMark();
    void OnClickIcon(const WorldMapIcon& icon);
    void MoveMapTo(engine::Vec3 worldPos);

private:
    void Update() override;
    void TakeOverBackButton();

    engine::Ref<engine::ui::Text> locationName_;
};

}  // namespace KorvelStudios::Game::Map
