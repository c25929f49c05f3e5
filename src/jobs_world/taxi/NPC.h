#pragma once

#include <string_view>

#include "engine/core/Template.h"

namespace engine {
class Animator;
}

namespace KorvelStudios {

/// A passenger's figure.
class NPC : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;

    void SetAnimation(std::string_view anim);

private:
    void OnCreate() override;
};

namespace NPC_Helper {

/// Stands the figure on the ground within half a metre of `position`, if there is any.
engine::SceneObject& SpawnNPC(const engine::Template& npc, engine::Vec3 position, engine::Quat rotation);

}  // namespace NPC_Helper

}  // namespace KorvelStudios
