#pragma once

#include "art/vehicles/body/BodyDesign.h"

namespace art {

/// How finely a body is made. Only the player's has openings and panels; the others are closed, with their features
/// lying on top.
enum class Detail { Player, Near, Middle, Far };

/// The right half of a body, shaped from its design and cut into panels.
class Coachwork {
public:
    /// The design must outlive it.
    Coachwork(const BodyDesign& design, Detail detail);
    Coachwork(const Coachwork&) = delete;

    const BodyDesign& design;
    const Hull lower, cabin;

    Surface shell;  ///< everything that is not listed below
    Surface bonnet, frontBumper, rearBumper, lid;
    Surface windscreen, sideWindows, rearWindow;

    /// The point of the uncut skin that is seen from the right, from the front or rear, and from above.
    /// These throw when the design leaves nothing there.
    SurfacePoint SideAt(float z, float y) const;
    SurfacePoint EndAt(float direction, float x, float y) const;
    SurfacePoint TopAt(float x, float z) const;

    engine::Vec3 LidHinge() const;
    /// x of the wall between a wheel and the inside of the car.
    float WellX() const { return design.wheels.track * 0.5f - design.wheels.width * 0.5f - 0.1f; }
    /// Of the space between the doors.
    float CabinHalfWidth() const { return design.cabin.halfWidth - design.cabin.taper - 0.035f; }

private:
    bool Open() const { return detail_ == Detail::Player; }
    /// Metres between two layers on the skin: enough for the depth buffer at the distance of this detail.
    float LayerGap() const;
    SurfacePoint Hit(const engine::Ray& ray) const;

    void AddFeature(const Feature& feature);
    void AddDistantFeature(const Feature& feature);
    void AddDetails(const Feature& feature, const Surface& ground, float lift);
    void Glaze();
    Surface AddWindow(const Measure& across, const Outline& outline, const Finish& surround);
    Region ArchAt(float axle, unsigned zones) const;
    void AddArch(float axle);
    void AddArchLip(float axle, float radius);
    void HollowCabin();
    void HollowBed();
    void LineUnderBox();
    void SplitPanels();
    Surface SplitPanel(const Region& region);

    Detail detail_;
    Surface uncut_;
};

}  // namespace art
