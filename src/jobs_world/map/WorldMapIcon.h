#pragma once

#include "engine/core/Signal.h"
#include "jobs_world/map/MapParameters.h"

namespace engine {
class SpriteRenderer;
}

namespace KorvelStudios::Game::Map {

/// The sprites of a place on the map. It lifts its object to the icons' height and sizes it by the zoom.
class WorldMapIcon : public MapItem {
public:
    IconRotationMode rotationMode = IconRotationMode::Camera;
    bool updatePosition = false;  ///< for icons on moving objects
    std::string IconName;         ///< shown when it is tapped; may be empty
    bool canClick = true;
    bool canHide = true;   ///< obeys MapParameters::hideOthers
    bool focused = false;  ///< larger on the full map
    float scaleFactor = 1.f;
    engine::Signal<> OnMapClickEvent;

    bool isHiding() const { return isHiding_; }
    std::string ObjectID() const override { return std::to_string(object().Id()); }
    void OnUpdate() override;
    /// Hears every tap on the map, wherever it was.
    virtual void OnMapClick(engine::Vec3 Point);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Level();
    float Size() const;

    std::vector<engine::Ref<engine::SpriteRenderer>> sprites_;  ///< its own and its children's
    bool isHiding_ = false;
};

}  // namespace KorvelStudios::Game::Map
