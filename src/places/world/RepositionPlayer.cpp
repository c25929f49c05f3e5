#include "places/world/RepositionPlayer.h"

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"

namespace KorvelStudios::RepositionPlayer {

using namespace engine;

namespace {

constexpr int kDirections = 10;
// metres
constexpr float kRingRadius = 10.f, kShaftRadius = 3.f, kShaftTop = 50.f, kShaftDepth = 100.f;
constexpr float kStreetSearchRadius = 1000.f;

Quat FacingAwayFromCentre(Vec3 position) {
    const std::optional<Vec3> from = NavMesh::SamplePosition(position, kStreetSearchRadius);
    const std::optional<Vec3> centre = NavMesh::SamplePosition(kZero, kStreetSearchRadius);
    if (!from || !centre) return kIdentity;
    const NavPath route = NavMesh::CalculatePath(*from, *centre);
    return route.corners.size() < 2 ? kIdentity : LookRotation(position - route.corners[1]);
}

}  // namespace

bool CheckPosition(Vec3 position, Vec3& result) {
    for (int i = 0; i < kDirections; ++i) {
        result = position + AngleAxis(360.f * float(i) / kDirections, kUp) * kForward * kRingRadius + kUp * kShaftTop;
        if (!Physics::SphereCast(result, kShaftRadius, kDown, kShaftDepth, layerMask)) return true;
    }
    result = position;
    return false;
}

void FindSafePosition(Vec3 playerPosition, const std::function<void(Vec3, Quat)>& Callback) {
    if (!Callback) return;
    Vec3 spot;
    if (!CheckPosition(playerPosition, spot)) {
        const std::optional<Vec3> street = NavMesh::SamplePosition(playerPosition, kStreetSearchRadius);
        if (!street) return Callback(playerPosition, kIdentity);
        CheckPosition(*street, spot);
    }
    Callback(spot, FacingAwayFromCentre(spot));
}

}  // namespace KorvelStudios::RepositionPlayer
