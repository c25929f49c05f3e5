#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace KorvelStudios {

/// Paints a traffic car anew each time it comes out of the pool.
class AutoColorTrafficCar final : public engine::Component {
public:
    std::vector<engine::Color> colors;
    engine::Ref<engine::Renderer> body;
    std::vector<engine::Ref<engine::Renderer>> distantBodies;  ///< its coarser levels of detail
    engine::MaterialPtr InstancedMaterial;                     ///< the car's own copy of the body's material

    void SetMaterialFloat(engine::PropertyId floatName, float value);
    void RefreshMesh() {}

private:
    void OnEnable() override;
    engine::Material& OwnMaterial();
};

/// One time in two, shows one of a traffic car's optional extras.
class RandomObjectTrafficCar final : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> objects;

private:
    void OnEnable() override;
};

}  // namespace KorvelStudios
