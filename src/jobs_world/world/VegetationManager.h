#pragma once

#include <vector>

#include "engine/core/SceneObject.h"

namespace KorvelStudios {

/// Takes the grass away on weak devices, and on middling ones unless the quality is the highest.
class VegetationManager final : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> grassGroups;

    void LoadSettings();

private:
    void Start() override;
    void OnDisable() override;
    void ShowGrass(bool shown);
};

}  // namespace KorvelStudios
