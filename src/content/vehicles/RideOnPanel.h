#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace content {

/// Keeps something rigid, such as a plate with its lettering, on top of a panel that dents. Its face is its own -z, and
/// its parent is unrotated against the panel.
class RideOnPanel : public engine::Component {
public:
    explicit RideOnPanel(engine::MeshRenderer& panel);

private:
    struct Foot {
        std::size_t vertex;
        engine::Vec3 rest;
    };

    void Start() override;
    void LateUpdate() override;

    engine::Ref<engine::MeshRenderer> panel_;
    std::vector<Foot> feet_;
    engine::Vec3 rest_;
    /// What the last place was found from: the panel only changes shape when it is dented or mended.
    struct Seen {
        std::shared_ptr<const engine::Mesh> mesh;
        std::uint32_t version = 0;
        engine::Quat rotation;
        engine::Vec3 place;
    };
    std::optional<Seen> seen_;
};

}  // namespace content
