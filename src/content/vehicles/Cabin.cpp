/*
 * Builds the meshes of a car's cabin: the trim with its dashboard, the seats, a steering wheel and
 * loudspeaker boxes. DriverPlace::Of works out the poses of the eye, the wheel and the displays
 * from the seat and the body's height at the dashboard, and DrawDashboard sets the housings and
 * the column at those same poses. The trim and the seats depend on the body and are built anew on
 * each call, while the wheel and the boxes are shared by name. Forwards is +z, and a pushed pose
 * holds until the end of its scope.
 */
#include "content/vehicles/Cabin.h"

#include <fmt/format.h>

#include "content/vehicles/Instruments.h"
#include "engine/core/Assets.h"

namespace content {

using namespace engine;
using namespace art;
using namespace art::finishes;

namespace {

constexpr float kEyeHeight = 0.7f;  ///< metres above the cushion
/// Metres: from higher up the instruments would be below the picture.
constexpr float kMostAboveDashboard = 0.24f;
// Degrees by which the backrest tips back from upright.
constexpr float kBackrestLean = 16.f;
constexpr Finish kSoftTrim{Color::Hex(0x7d7f86)};
constexpr Finish kLeather{Color::Hex(0x2e3035)};

void DrawHeadrest(MeshBuilder& mesh, float x, float height) {
    mesh.RoundedBox({x, height, 0.f}, {0.23f, 0.16f, 0.09f}, 0.035f, 1);
}

/// Around the point under the hips.
void DrawSeat(MeshBuilder& mesh, float width, float height, Color upholstery, const std::vector<float>& places) {
    Finish{upholstery.Shaded(0.55f)}.Dip(mesh);
    mesh.RoundedBox({0.f, -0.07f, 0.12f}, {width, 0.16f, 0.52f}, 0.05f, 1);
    Finish{upholstery}.Dip(mesh);
    // These panels end at 0.014, 4 mm above the cushion's top at 0.01. At the same height the two
    // faces would flicker.
    for (const float x : places) mesh.Box({x, 0.012f, 0.12f}, {0.27f, 0.004f, 0.41f}, MeshBuilder::kTop);

    // From here on y runs up along the leaning backrest, so the headrests lean with it and need no
    // angle of their own.
    const auto backrest = mesh.Push({0.f, 0.f, -0.16f}, Euler(-kBackrestLean, 0, 0));
    for (const float x : places) {
        mesh.Box({x, height * 0.5f, 0.062f}, {0.27f, height - 0.12f, 0.004f}, MeshBuilder::kFront);
        DrawHeadrest(mesh, x, height + 0.09f);
    }
    Finish{upholstery.Shaded(0.55f)}.Dip(mesh);
    mesh.RoundedBox({0.f, height * 0.5f, 0.f}, {width, height, 0.12f}, 0.05f, 1);
}

void DrawDashboard(MeshBuilder& mesh, const Coachwork& body, const DriverPlace& driver) {
    const float z = body.design.interior.DashboardZ(), halfWidth = body.CabinHalfWidth();
    // A profile point is an offset from the body's top: {-0.085, -0.05} lies 8.5 cm behind
    // DashboardZ and 5 cm below the body. The height is taken anew at five places across, so that
    // the dashboard bends with the body.
    const auto band = [&](const Finish& finish, const Outline& profile) {
        std::vector<MeshBuilder::Points> rows;
        for (const Vec2 point : profile) {
            rows.emplace_back();
            for (const float across : {-1.f, -0.6f, 0.f, 0.6f, 1.f}) {
                const float x = across * halfWidth;
                rows.back().emplace_back(x, body.lower.TopAt(x, z) + point.y, z + point.x);
            }
        }
        finish.Dip(mesh);
        mesh.Loft(rows, {.closed = false});
    };
    // Neighbouring bands share an end point, such as {-0.085, -0.05} here and in the next one.
    // Move it in both, or a gap opens.
    band(art::finishes::kDashboard, {{-0.085f, -0.05f}, {-0.07f, -0.012f}, {0.05f, 0.006f}});
    band(kLeather, {{-0.075f, -0.125f}, {-0.085f, -0.05f}});
    band(art::finishes::kAlloy, {{-0.085f, -0.137f}, {-0.075f, -0.125f}});
    band(kSoftTrim, {{0.f, -0.34f}, {-0.08f, -0.24f}, {-0.085f, -0.137f}});

    for (const float x : {-halfWidth + 0.09f, -0.07f, 0.07f, halfWidth - 0.09f}) {
        // 8.8 cm behind z is just clear of the bands, which reach 8.5 cm at most. The slats come
        // another 2 mm nearer to the driver.
        const Vec3 vent{x, body.lower.TopAt(x, z) - 0.09f, z - 0.088f};
        art::finishes::kVoid.Dip(mesh);
        mesh.Panel(vent, {0.115f, 0.05f});
        kSoftTrim.Dip(mesh);
        for (const float y : {-0.014f, 0.f, 0.014f}) mesh.Panel(vent + Vec3(0.f, y, -0.002f), {0.11f, 0.004f});
    }

    kLeather.Dip(mesh);
    for (const auto& [pose, size] : {std::pair(driver.instruments, kClusterSize), {driver.screen, kScreenSize}}) {
        const auto place = mesh.Push(pose.position, pose.rotation);
        // The housing is 7 cm deep and centred 3.7 cm ahead, so it begins 2 mm beyond the pose and
        // leaves the display in front of it uncovered.
        mesh.RoundedBox({0.f, 0.f, 0.037f}, {size + 0.04f, 0.07f}, 0.02f, 1);
    }
    const auto column = mesh.Push(driver.steeringWheel.position, driver.steeringWheel.rotation);
    mesh.Tube({{0.f, 0.f, 0.02f}, {0.f, 0.f, 0.2f}}, 0.035f, 6);
    mesh.Beam({-0.15f, 0.02f, 0.07f}, {0.15f, 0.02f, 0.07f}, 0.014f);
}

MeshPtr MakeSteeringWheel() {
    constexpr float kRadius = 0.175f, kGrip = 0.016f;
    MeshBuilder mesh;
    kLeather.Dip(mesh);
    {
        // Lathe turns a profile of radius and height about y. This tips the axis so that its upper
        // end points to -z, at the driver.
        const auto upright = mesh.Push(kZero, Euler(-90, 0, 0));
        // The rim's section is a diamond from 0.159 to 0.191 m out, and its first point comes
        // again at the end to close it.
        mesh.Lathe(
            {{kRadius, -kGrip}, {kRadius + kGrip, 0.f}, {kRadius, kGrip}, {kRadius - kGrip, 0.f}, {kRadius, -kGrip}},
            32);
        art::finishes::kDashboard.Dip(mesh);
        mesh.Lathe({{0.062f, -0.03f}, {0.058f, 0.012f}, {0.02f, 0.024f}}, 12);
        art::finishes::kAlloy.Dip(mesh);
        mesh.Lathe({{0.02f, 0.024f}, {0.f, 0.027f}}, 12);
    }
    kSoftTrim.Dip(mesh);
    // One outline makes three spokes, left, right and down. They stop at kRadius, in the middle of
    // the rim, which hides their ends.
    mesh.Extrude({{-kRadius, 0.014f},
                  {0.f, 0.032f},
                  {kRadius, 0.014f},
                  {kRadius, -0.014f},
                  {0.03f, -0.045f},
                  {0.018f, -kRadius},
                  {-0.018f, -kRadius},
                  {-0.03f, -0.045f},
                  {-kRadius, -0.014f}},
                 -0.004f, 0.012f);
    return mesh.Build();
}

MeshPtr MakeSpeakerBox(int woofers, int horns) {
    constexpr float kCell = 0.27f, kDepth = 0.26f, kHornRow = 0.09f;
    const Vec4 first{0.7f, 0.f, 0.f, 0.f}, second{0.8f, 1.f, 0.2f, 0.f};
    // Two woofers with horns make a box 0.54 + 0.03 = 0.57 m wide and 0.27 + 0.09 + 0.02 = 0.38 m
    // high.
    const Vec3 size{kCell * float(woofers) + 0.03f, kCell + (horns > 0 ? kHornRow : 0.f) + 0.02f, kDepth};
    MeshBuilder mesh;
    mesh.pen.extras = first;
    mesh.RoundedBox({0.f, size.y * 0.5f, 0.f}, size, 0.015f, 1);

    const auto row = [&](int count, float y, float radius) {
        for (int i = 0; i < count; ++i) {
            // Spreads the cones evenly over the width less its margin: two woofers come to x =
            // -0.135 and 0.135. A count of zero never gets here, so nothing is divided by it.
            const float x = (size.x - 0.03f) * ((float(i) + 0.5f) / float(count) - 0.5f);
            // The scale lets the same profiles serve both rows: 1 stands for the cone's radius,
            // 0.1215 m for a woofer and 0.0405 m for a horn.
            const auto place = mesh.Push({x, y, -kDepth * 0.5f}, Euler(-90, 0, 0), Vec3(radius));
            mesh.pen.extras = second;
            mesh.Lathe({{1.f, 0.f}, {0.95f, 0.2f}, {0.82f, 0.2f}}, 14);
            mesh.Lathe({{0.3f, 0.03f}, {0.f, 0.16f}}, 14);
            art::finishes::kRubber.Dip(mesh);
            mesh.Lathe({{0.82f, 0.2f}, {0.3f, 0.03f}}, 14);
        }
    };
    row(woofers, kCell * 0.5f + 0.01f, kCell * 0.45f);
    row(horns, kCell + kHornRow * 0.5f, kHornRow * 0.45f);
    return mesh.Build();
}

}  // namespace

DriverPlace DriverPlace::Of(const Coachwork& body) {
    const CabinDesign& cabin = body.design.interior;
    // The driver takes the mirror image of the design's seat.
    const float x = -cabin.seat.x, z = cabin.DashboardZ(), deck = body.lower.TopAt(x, z);
    // With the seat at 0.5 and the deck at 0.9 the eye would be at 1.2, but the second limit holds
    // it at 1.14.
    return {.eye = {x, std::min(cabin.seat.y + kEyeHeight, deck + kMostAboveDashboard), cabin.seat.z - 0.02f},
            .steeringWheel = {{x, deck - 0.065f, z - 0.25f}, Euler(20, 0, 0)},
            .instruments = {{x, deck - 0.012f, z - 0.11f}, Euler(14, 0, 0)},
            .screen = {{0.02f, deck + 0.025f, z - 0.09f}, Euler(12, 14, 0)}};
}

MeshPtr CabinTrimMesh(const Coachwork& body) {
    const CabinDesign& cabin = body.design.interior;
    const float floor = cabin.FloorY(), front = cabin.DashboardZ(), rear = cabin.RearZ(),
                halfWidth = body.CabinHalfWidth();
    MeshBuilder mesh;
    art::finishes::kCarpet.Dip(mesh);
    mesh.Box({0.f, floor, (front + rear) * 0.5f}, {2.f * halfWidth, 0.01f, front - rear}, MeshBuilder::kTop);
    DrawDashboard(mesh, body, DriverPlace::Of(body));

    art::finishes::kDashboard.Dip(mesh);
    mesh.Box({0.f, floor + 0.12f, cabin.seat.z + 0.3f}, {0.17f, 0.24f, 0.85f});
    kLeather.Dip(mesh);
    mesh.Tube({{0.f, floor + 0.24f, cabin.seat.z + 0.42f},
               {0.f, floor + 0.33f, cabin.seat.z + 0.41f},
               {0.f, floor + 0.39f, cabin.seat.z + 0.4f}},
              {0.04f, 0.01f, 0.025f}, 6, true);
    mesh.Mirrored([&] {
        // Read once, beside the seat, so the trim runs level along its whole length.
        const float belt = body.lower.TopAt(halfWidth, cabin.seat.z);
        Finish{cabin.upholstery}.Dip(mesh);
        mesh.Box({halfWidth - 0.005f, belt - 0.16f, cabin.seat.z + 0.2f}, {0.01f, 0.16f, 0.7f}, MeshBuilder::kLeft);
        kSoftTrim.Dip(mesh);
        mesh.Box({halfWidth - 0.025f, belt - 0.26f, cabin.seat.z + 0.2f}, {0.05f, 0.04f, 0.6f});
    });
    return mesh.Build();
}

MeshPtr SeatsMesh(const Coachwork& body) {
    const CabinDesign& cabin = body.design.interior;
    MeshBuilder mesh;
    mesh.Mirrored([&] {
        const auto place = mesh.Push(cabin.seat);
        DrawSeat(mesh, 0.48f, 0.57f, cabin.upholstery, {0.f});
    });
    if (cabin.rearSeat) {
        const auto place = mesh.Push({0.f, cabin.seat.y, *cabin.rearSeat});
        DrawSeat(mesh, 2.f * body.WellX() + 0.1f, 0.5f, cabin.upholstery, {-cabin.seat.x, cabin.seat.x});
    }
    return mesh.Build();
}

MeshPtr SteeringWheelMesh() {
    return Assets::Shared<Mesh>("vehicles/steering wheel", MakeSteeringWheel);
}

MeshPtr SpeakerBoxMesh(int woofers, int horns) {
    // The name decides which mesh is shared, so it must hold both counts; otherwise boxes of
    // different shapes would get the same mesh.
    return Assets::Shared<Mesh>(fmt::format("vehicles/speakers/{}+{}", woofers, horns),
                                [=] { return MakeSpeakerBox(woofers, horns); });
}

}  // namespace content
