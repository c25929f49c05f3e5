/*
 * Looks for a clear spot by casting a sphere down each of a ring of vertical shafts round a point.
 * If all are blocked, it tries once more round the nearest point on the navigation mesh.
 * FindSafePosition hands the spot and a facing to its callback before it returns.
 */
#include "places/world/RepositionPlayer.h"

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"

namespace KorvelStudios::RepositionPlayer {

using namespace engine;

namespace {

// metres
constexpr float kShaftTop = 50.f, kShaftDepth = 100.f;
constexpr float kStreetSearchRadius = 1000.f;

// Takes the route from the position to the world's origin and looks back from its second corner
// towards the position. Without both mesh points, or with fewer than two corners, it gives the
// identity rotation.
Quat FacingAwayFromCentre(Vec3 position) {
    const std::optional<Vec3> from = NavMesh::SamplePosition(position, kStreetSearchRadius);
    const std::optional<Vec3> centre = NavMesh::SamplePosition(kZero, kStreetSearchRadius);
    if (!from || !centre) return kIdentity;
    const NavPath route = NavMesh::CalculatePath(*from, *centre);
    return route.corners.size() < 2 ? kIdentity : LookRotation(position - route.corners[1]);
}

}  // namespace

// Direction 0 lies forward and the rest are spread evenly: with 10 directions, number 3 is turned
// by 108 degrees. The top is 50 metres above the centre, so a cast of 100 reaches 50 below it.
Vec3 Probe::ShaftTop(Vec3 centre, int direction) const {
    return centre + AngleAxis(360.f * float(direction) / float(directions), kUp) * kForward * ringRadius +
           kUp * kShaftTop;
}

Finding Probe::Test(Vec3 centre) const {
    for (int i = 0; i < directions; ++i) {
        const Vec3 top = ShaftTop(centre, i);
        // The first clear shaft wins, and its top becomes the spot. Any hit on the `obstacles`
        // layers along the way rules a shaft out.
        if (!Physics::SphereCast(top, shaftRadius, kDown, kShaftDepth, obstacles)) return {centre, top, i};
    }
    return {centre, centre};
}

std::optional<Finding> Probe::Search(Vec3 position) const {
    if (const Finding here = Test(position); here.direction >= 0) return here;
    const std::optional<Vec3> street = NavMesh::SamplePosition(position, kStreetSearchRadius);
    // This second result is returned even when its shafts are all blocked too; the spot is then
    // the street point itself.
    return street ? std::optional(Test(*street)) : std::nullopt;
}

bool CheckPosition(Vec3 position, Vec3& result) {
    const Finding found = Probe().Test(position);
    // Written in both cases: on false, `result` holds the position that was passed in.
    result = found.spot;
    return found.direction >= 0;
}

void FindSafePosition(Vec3 playerPosition, const std::function<void(Vec3, Quat)>& Callback) {
    if (!Callback) return;
    if (const auto found = Probe().Search(playerPosition))
        Callback(found->spot, FacingAwayFromCentre(found->spot));
    else
        Callback(playerPosition, kIdentity);
}

}  // namespace KorvelStudios::RepositionPlayer
