#pragma once

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"

namespace content {

inline constexpr engine::Vec2 kClusterSize{0.3f, 0.1125f}, kScreenSize{0.17f, 0.096f};

/// The dials and the centre screen, which glow with the keyword "_EMISSION".
const engine::MaterialPtr& InstrumentMaterial();

/// Adds the instrument cluster with its VehicleDashboard, and the centre screen.
void AddInstruments(engine::SceneObject& car, const engine::Pose& cluster, const engine::Pose& screen);

}  // namespace content
