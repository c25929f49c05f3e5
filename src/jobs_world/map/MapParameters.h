#pragma once

#include <bit>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/SceneObject.h"

namespace KorvelStudios::Game::Map {

// The map is the world seen from above by two cameras, with its icons and the GPS line at heights of their own. Metres.
inline constexpr float kIconHeight = 100.f, kRouteHeight = 150.f, kCameraHeight = 180.f;

constexpr engine::Vec3 AtHeight(engine::Vec3 point, float height) {
    return {point.x, height, point.z};
}
inline float FlatDistance(engine::Vec3 a, engine::Vec3 b) {
    return engine::Length(engine::Flat(a - b));
}
/// How the cameras and every icon are turned. Most icons share one yaw, so the last turn is kept.
inline engine::Quat FacingDown(float yaw) {
    static std::uint32_t lastYaw = 0;  // the bits of +0
    static engine::Quat last = engine::Euler(90.f, 0.f, 0.f);
    if (std::bit_cast<std::uint32_t>(yaw) != lastYaw) {
        lastYaw = std::bit_cast<std::uint32_t>(yaw);
        last = engine::Euler(90.f, yaw, 0.f);
    }
    return last;
}
/// Also of something that faces straight down.
float YawOf(const engine::Transform& transform);

enum class IconRotationMode {
    Local,   ///< its own yaw
    World,   ///< north up
    Camera,  ///< upright on whichever map is shown
};

float IconYaw(IconRotationMode mode, const engine::Transform& own);

/// Something that GameMap updates once a frame.
struct IMap {
    virtual void OnUpdate() = 0;
};

struct MapParameters {
    static inline std::map<std::string, engine::Ref<IMap>> mapComponents;
    /// Hides every icon that can hide, while a route is previewed.
    static inline bool hideOthers = false;
    static inline float WorldMapIconScale = 0.f;  ///< metres: the size of a plain icon at the present zoom
    /// The shown camera's yaw while GameMap goes over the icons, which leave the cameras alone.
    static inline std::optional<float> cameraYawThisPass;

    static void Initialize() { mapComponents.clear(); }
    static void UpdateValues();
    /// Whether the full map's camera is on.
    static bool MapEnabled();
};

/// An IMap that is in the registry from its first frame on, whenever it is enabled.
class MapItem : public engine::Component, public IMap {
public:
    bool hasInitialized = false;

    /// Its key in the registry.
    virtual std::string ObjectID() const = 0;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace KorvelStudios::Game::Map
