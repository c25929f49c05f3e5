/*
 * Collects coloured line segments for debugging while enabled. Each frame the list is cleared in
 * Phase::Input and OnDraw asks for new lines in Phase::Layout; the shapes all end up in Line.
 */
#include "engine/render/Gizmos.h"

#include <utility>

#include "engine/core/Frame.h"

namespace engine::Gizmos {

Signal<> OnDraw;

namespace {

constexpr int kCircleSides = 24;

bool isEnabled = false;
std::vector<Segment> segments;

void AskForGizmos() {
    if (isEnabled) OnDraw();
}

}  // namespace

bool Enabled() {
    return isEnabled;
}

void SetEnabled(bool enabled) {
    static bool systemsAdded = false;
    isEnabled = enabled;
    // The systems are added once, on the first enabling, and stay. After disabling, the clearing
    // still runs and removes leftover segments.
    if (!enabled || std::exchange(systemsAdded, true)) return;
    Frame::AddSystem(Phase::Input, [] { segments.clear(); });
    Frame::AddSystem(Phase::Layout, AskForGizmos);
}

const std::vector<Segment>& Segments() {
    return segments;
}

void Line(Vec3 from, Vec3 to, Color color) {
    if (isEnabled) segments.push_back({from, to, color});
}

void WireSphere(Vec3 center, float radius, Color color) {
    if (!isEnabled) return;
    for (auto [axis, spoke] : {std::pair(kUp, kRight), {kRight, kForward}, {kForward, kUp}}) {
        const Quat step = AngleAxis(360.f / kCircleSides, axis);
        // Each step turns the spoke by 360 / 24 = 15 degrees.
        for (int i = 0; i < kCircleSides; ++i, spoke = step * spoke)
            Line(center + spoke * radius, center + step * spoke * radius, color);
    }
}

void WireBox(const Mat4& matrix, Color color) {
    if (!isEnabled) return;
    const auto corner = [&](int bits) {
        return MultiplyPoint(matrix, Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f);
    };
    // Bits 0, 1 and 2 stand for x, y and z. Drawing only from a clear bit to a set one gives each
    // of the 12 edges once.
    for (int bits = 0; bits < 8; ++bits)
        for (int axis : {1, 2, 4})
            if (!(bits & axis)) Line(corner(bits), corner(bits | axis), color);
}

}  // namespace engine::Gizmos
