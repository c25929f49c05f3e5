/*
 * Runs the RepositionPlayer search from this object's position on every update and keeps the
 * result for drawing. The gizmos show each shaft of the ring, with the chosen one in green.
 */
#include "places/world/DetectObjsArea.h"

#include "engine/render/Gizmos.h"

namespace KorvelStudios {

using namespace engine;

void DetectObjsArea::Start() {
    // Replaces whatever mask was set on the component.
    mask = RepositionPlayer::layerMask;
    Gizmos::OnDraw.Connect(this, [this] { DrawGizmos(); });
}

void DetectObjsArea::Update() {
    const Vec3 here = transform().Position();
    // With no street in reach the search gives nothing, and both points fall back to this object's
    // position.
    const auto found = Probe().Search(here).value_or(RepositionPlayer::Finding{here, here});
    navPosition = found.centre;
    SafePoint = found.spot;
    safeIndex = found.direction;
}

void DetectObjsArea::DrawGizmos() const {
    for (int i = 0; i < resolution; ++i) {
        const Color color = i == safeIndex ? Color(0, 1, 0) : kWhite;
        // `i` is the same direction number that Probe::Test tries, which is why it can be compared
        // with safeIndex.
        const Vec3 top = Probe().ShaftTop(navPosition, i), spot(top.x, navPosition.y, top.z);
        Gizmos::Line(top, spot, color);
        Gizmos::WireSphere(spot, radius, color);
    }
}

}  // namespace KorvelStudios
