#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/render/Material.h"

namespace KorvelStudios::Vehicles {
class VehicleWheel;
}

namespace KorvelStudios::Vehicles::Customs {

/// A rim of the catalogue.
struct Wheel {
    std::string name;
    int price = 0;
    engine::Template rimTemplate;  ///< tyreless, facing +x, with the renderer on its root
    float brakeOffset = 0.f;       ///< metres by which the brake moves outwards behind this rim
};

/// A rim's number is its place in the list, and is stored in saves: only ever append.
struct VehicleWheelsDatabase {
    std::vector<Wheel> wheels;
};

/// The four wheels as the workshop sees them: rim, size, and their one material. A size is a tenth of the rim's inches.
class VehicleWheelsManager : public engine::Component {
public:
    float minSize = 1.3f, maxSize = 1.7f;
    float currentSize = 1.5f, defaultSize = 1.5f;
    /// Metres: the colliders' radius at the sizes 1.3, 1.5, 2.0 and 2.5.
    float radius13 = 0.28f, radius15 = 0.3f, radius20 = 0.31f, radius25 = 0.33f;
    engine::Ref<VehicleWheel> FR, FL, RR, RL;
    std::shared_ptr<const VehicleWheelsDatabase> presetDatabase;
    engine::Template templateWheelDefault;  ///< the factory rim, which the catalogue may list too
    int currentWheel = -1;                  ///< -1 is the factory rim
    engine::MaterialPtr vehicleWheelMaterialDefault;

    /// This vehicle's own copy of the wheel material.
    const engine::MaterialPtr& vehicleWheelMaterial_Instanced();

    /// `i` must be below the catalogue's size; a negative one is the factory rim.
    void SetWheel(int i);
    void SetSize(float wheel_Radius);
    void SetWheelsColliderRadious(float radius);
    void SetEnabledDefaultWheel(bool enable);
    void SpawnWheel();

    /// The keys are "wheel", "wheel_prim" and "wheel_sec". Alpha is how far the colour covers the factory finish.
    void SetWheelColor(engine::Color wheelColor, std::string_view key);
    void SetWheelDefaultColor() { SetWheelColor(engine::kClear, "wheel"); }
    void SetBrakeColor(engine::Color color);
    void SetWheelDirt(float dust, float mud);

private:
    void OnCreate() override;
    std::array<VehicleWheel*, 4> Wheels() const { return {&*FR, &*FL, &*RR, &*RL}; }
    float ColliderRadius(float size) const;
    void ShiftBrakes(float outwards);

    engine::MaterialPtr instancedMaterial_;
};

}  // namespace KorvelStudios::Vehicles::Customs
