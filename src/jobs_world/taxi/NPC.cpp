/*
 * Plays named animations on a figure and sets new figures on the ground.
 */
#include "jobs_world/taxi/NPC.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "shell/Layers.h"

using namespace engine;

namespace KorvelStudios {

void NPC::OnCreate() {
    animator = object().GetInChildren<Animator>();
}

void NPC::SetAnimation(std::string_view anim) {
    animator->Play(anim);
}

SceneObject& NPC_Helper::SpawnNPC(const Template& npc, Vec3 position, Quat rotation) {
    // The ray covers half a metre either way: for height 10 it runs from 10.5 to 9.5. Without a
    // hit the given position is used.
    const auto ground = Physics::Raycast(position + kUp * 0.5f, kDown, 1.f, MaskOf(Layers::kDefault, Layers::kTerrain));
    if (!ground) Log::Debug("npc no raycst");
    return npc.Instantiate(ground ? ground->point : position, rotation);
}

}  // namespace KorvelStudios
