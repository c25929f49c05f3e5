/*
 * Builds simple physics scenes from code: static blocks, a level or sloping floor, a triangle grid
 * and loose crates, plus a way to play them in exact physics steps.
 */
#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "support/Play.h"

namespace test {

inline engine::BoxCollider& AddBlock(engine::Vec3 center, engine::Vec3 size,
                                     engine::Quat rotation = engine::kIdentity) {
    engine::SceneObject& block = engine::SceneObject::Create("Block");
    block.transform().SetPose(center, rotation);
    return block.Add<engine::BoxCollider>(size);
}

/// Level, with its top at height 0, or rising towards +z.
inline engine::BoxCollider& AddFloor(float grade = 0.f) {
    const engine::Quat tilt = engine::Euler(-std::atan(grade) * engine::kRadToDeg, 0.f, 0.f);
    // The block is 2 thick and its centre lies 1 below the origin along its own tilted axis, so
    // the top face passes through the origin at any grade.
    return AddBlock(tilt * engine::kDown, {20000.f, 2.f, 20000.f}, tilt);
}

/// A square of triangles at height 0, `cells` along each side.
inline engine::MeshPtr GridMesh(float size, int cells) {
    auto mesh = std::make_shared<engine::Mesh>();
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            mesh->positions.emplace_back((x - cells / 2.f) * size / cells, 0.f, (z - cells / 2.f) * size / cells);
    const unsigned row = cells + 1;
    for (unsigned at = 0; at < row * cells; ++at)
        if ((at + 1) % row)
            mesh->indices.insert(mesh->indices.end(), {at, at + row, at + 1, at + 1, at + row, at + row + 1});
    return mesh;
}

inline engine::Rigidbody& AddCrate(engine::Vec3 center, engine::Rigidbody::Settings settings = {}) {
    return AddBlock(center, engine::kOne).object().Add<engine::Rigidbody>(settings);
}

/// Plays in frames of exactly one physics step.
inline void Simulate(float seconds) {
    PlayFrames(engine::RoundToInt(seconds / engine::Time::kFixedStep), engine::Time::kFixedStep);
}

}  // namespace test
