#pragma once

namespace content {

inline constexpr const char* kWorkshopRigScene = "VehicleCustomsRig";

/// The workshop, "VehicleCustoms", and for developers the same workshop framed by the pivot rig.
void RegisterWorkshop();

}  // namespace content
