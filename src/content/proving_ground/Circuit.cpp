/*
 * Builds the race circuit from the ground plan: the track surface with kerbs and gravel, the start
 * line with its gantry and stand, a navigation mesh, and the path for AI drivers. The pieces along
 * the track are laid segment by segment with Band, which takes its positions from Plan().PoseAt,
 * so they meet without gaps. AddCircuit sets the order: the track's colliders have to exist before
 * the navigation mesh is made from them. SpeedLimits works out a speed for each point, and AddPath
 * stores it in the waypoint of the same index.
 */
#include "content/proving_ground/GroundPlan.h"
#include "content/proving_ground/Grounds.h"
#include "content/proving_ground/Props.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "shell/Layers.h"
#include "vehicle/ai/AIPath.h"
#include "vehicle/ground/GroundEntity.h"

namespace content::proving_ground {

using namespace engine;
using namespace Palette;
namespace Layers = KorvelStudios::Layers;

namespace {

// Bends with a radius of 130 metres or less get kerbs.
constexpr float kKerbedCurvature = 1.f / 130.f;
// Both widths count from the edge of the track, so the gravel beyond a kerb is 7.7 metres wide.
constexpr float kKerbWidth = 1.3f, kRunOffWidth = 9.f;
constexpr float kOvertakeMargin = 3.5f;  ///< from the edge

/// The part `from`..`to` of the way from one point to the next, between two distances to the right of the middle.
void Band(art::MeshBuilder& mesh, int index, float left, float right, float height = 0.f, float from = 0.f,
          float to = 1.f) {
    const auto at = [&](float side, float along) {
        return Lerp(Plan().PoseAt(index, side).position, Plan().PoseAt(index + 1, side).position, along) + kUp * height;
    };
    // Callers multiply by a side of -1 or 1, which turns the order round on the left: -6 and -7.3,
    // for instance. Swapping them keeps the corners in the same turning order, so the quad faces
    // up on both sides.
    if (left > right) std::swap(left, right);
    mesh.Quad(at(left, from), at(left, to), at(right, to), at(right, from));
}

// Kerbs go into the road mesh and so share its collider and layer, which makes them drivable for
// the navigation mesh. The gravel is a solid of its own on the terrain layer, which keeps it out
// of that mesh.
void AddTrack(SceneObject& circuit) {
    const float edge = Plan().circuitWidth / 2;
    art::MeshBuilder road, paint, runOff;
    road.pen.color = kAsphalt;
    runOff.pen.color = Color::Hex(0xcdb98f);
    for (int i = 0; i < Plan().PointCount(); ++i) {
        Band(road, i, -edge, edge);
        const float bend = Plan().Curvature(i);
        for (const float side : {-1.f, 1.f}) {
            paint.pen.color = kChalk;
            Band(paint, i, side * (edge - 0.5f), side * (edge - 0.3f));
            if (std::abs(bend) < kKerbedCurvature) continue;
            for (int stripe = 0; stripe < 4; ++stripe) {
                // Four stripes to a segment, white first and red last, so the colours still
                // alternate where two segments meet.
                road.pen.color = stripe % 2 ? kRed : kWhite;
                Band(road, i, side * edge, side * (edge + kKerbWidth), 0.f, float(stripe) / 4, float(stripe + 1) / 4);
            }
            // The pen is shared with the asphalt, so the next segment would come out red without
            // this.
            road.pen.color = kAsphalt;
            // Gravel lies on the outside of the bend only. A right-hander has a positive bend, so
            // the product is negative for side -1, the left.
            if (side * bend < 0) Band(runOff, i, side * (edge + kKerbWidth), side * (edge + kRunOffWidth), -0.01f);
        }
    }
    AddSolid(circuit, "Track", road, Finish::Paving, Layers::kRoad);
    AddSolid(circuit, "RunOff", runOff, Finish::Paving, Layers::kTerrain)
        .Add<Vantor::ObjectGroundEntity>(Vantor::GroundType::Gravel);
    Show(circuit.AddChild("Lines"), paint, Finish::Paint);
}

void AddStartLine(SceneObject& start) {
    const float edge = Plan().circuitWidth / 2, span = edge + 2.f;
    art::MeshBuilder chequers;
    // Squares of one metre that stop half a metre short of each edge: a track 12 metres wide gets
    // 11 of them, from -5.5 to 5.5.
    for (int x = 0; x < int(2 * edge) - 1; ++x)
        for (int z = 0; z < 3; ++z)
            if ((x + z) % 2 == 0) Slab(chequers, {float(x) - edge + 0.5f, float(z) - 1.5f, 1, 1});
    Show(start.AddChild("Chequers"), chequers, Finish::Paint);

    art::MeshBuilder gantry;
    gantry.pen.color = kChalk;
    gantry.Mirrored([&] { gantry.Box({span, 4.f, 0}, {0.7f, 8.2f, 0.7f}); });
    gantry.Box({0, 7.f, 0}, {2 * span, 2.2f, 0.5f});
    AddSolid(start, "Gantry", gantry, Finish::Object, Layers::kDefault);
    // One board for each direction. The offset is turned along with the board, which puts each 0.3
    // metres from the middle of a beam whose faces are at 0.25.
    for (const float heading : {0.f, 180.f})
        AddBoard(start, {Euler(0, heading, 0) * Vec3(0, 7.f, -0.3f), Euler(0, heading, 0)}, {2 * edge, 1.9f},
                 "LARGADA");
}

/// Faces -z.
void AddStand(SceneObject& stand) {
    constexpr int kRows = 8, kBays = 8;
    constexpr float kBay = 8.f, kLength = kBay * kBays, kRise = 0.6f, kTread = 1.1f, kDepth = kRows * kTread,
                    kEaves = 9.5f;
    constexpr Color kSeats[] = {Color::Hex(0x1f9c55), kYellow, Color::Hex(0x2465b8), kChalk};
    // One box stands in for all the steps. It is 6 metres high, just above the top seats at 5.8,
    // and leaves the posts and the roof without a collider.
    stand.Add<BoxCollider>(Vec3(kLength, 6, kDepth + 1), Vec3(0, 3, kDepth / 2 - 0.5f));

    art::MeshBuilder mesh;
    for (int row = 0; row < kRows; ++row) {
        const float top = 1.2f + kRise * float(row), z = kTread * (float(row) + 0.5f);
        mesh.pen.color = kConcrete;
        mesh.Box({0, top / 2, z}, {kLength, top, kTread});
        for (int bay = 0; bay < kBays; ++bay) {
            // The colours move on by one bay after four rows: the first bay is green below and
            // yellow above.
            mesh.pen.color = kSeats[(bay + row / 4) % 4];
            mesh.Box({kBay * (float(bay) + 0.5f) - kLength / 2, top + 0.2f, z + 0.25f}, {kBay - 1.f, 0.4f, 0.5f});
        }
    }
    // One more frame than there are bays, so that both ends are closed.
    for (int bay = 0; bay <= kBays; ++bay) {
        const float x = kBay * float(bay) - kLength / 2;
        mesh.pen.color = kSteel;
        mesh.Beam({x, 0, kDepth}, {x, kEaves, kDepth}, 0.35f);
        mesh.Beam({x, kEaves - 3.f, kDepth}, {x, kEaves + 0.6f, 0}, 0.2f);
    }
    {
        const auto tilted = mesh.Push({0, kEaves + 0.5f, kDepth / 2 - 0.5f}, Euler(6, 0, 0));
        mesh.pen.color = kChalk;
        mesh.Box(kZero, {kLength + 2, 0.25f, kDepth + 3});
    }
    Show(stand, mesh);
    AddBoard(stand, {{0, kEaves + 2.2f, -1.8f}}, {30.f, 2.8f}, "AUTÓDROMO DE TARVANE");
}

/// The fastest that each point can be passed at, given the bends that are still to come.
std::vector<float> SpeedLimits() {
    const GroundPlan& plan = Plan();
    const int count = plan.PointCount();
    std::vector<float> limits(count, plan.topSpeed);
    // Runs backwards, since a limit depends on the point after it, and goes round twice: on the
    // first lap the last point still sees the top speed at the start line instead of its real
    // limit.
    for (int i = 2 * count - 1; i >= 0; --i) {
        const float next = limits[(i + 1) % count], room = Distance(plan.Point(i), plan.Point(i + 1));
        // The speed at which the sideways acceleration reaches `cornering`: 9 with a radius of 100
        // gives 30. The lower bound avoids dividing by zero on a straight.
        const float inBend = std::sqrt(plan.cornering / std::max(std::abs(plan.Curvature(i)), 1e-5f));
        // The last term is the speed from which braking over `room` still gets down to `next`:
        // from 20, with braking 8 and 5 metres, it is about 21.9.
        limits[i % count] = std::min({plan.topSpeed, inBend, std::sqrt(next * next + 2 * plan.braking * room)});
    }
    return limits;
}

Vantor::AIPath& AddPath(SceneObject& line) {
    auto& path = line.Add<Vantor::AIPath>();
    // Waypoints lie on the middle line with the same room on either side: 2.5 metres on a track 12
    // metres wide.
    const float room = Plan().circuitWidth / 2 - kOvertakeMargin;
    const std::vector<float> limits = SpeedLimits();
    for (int i = 0; i < Plan().PointCount(); ++i)
        path.Waypoints.push_back({line.AddChild("Waypoint", Plan().Point(i)).transform(), room, room, limits[i]});
    return path;
}

}  // namespace

Vantor::AIPath& AddCircuit(SceneObject& root) {
    SceneObject& circuit = root.AddChild("Circuit");
    AddTrack(circuit);
    NavGeometry drivable;
    drivable.AddColliders(circuit, MaskOf(Layers::kRoad));
    // The radius is the margin used in AddPath, so cars keep the same distance from the edge of
    // the mesh.
    circuit.Add<NavMeshSurface>().Build(std::move(drivable), {.agentRadius = kOvertakeMargin});

    const Pose line = Plan().PoseAt(0);
    SceneObject& start = circuit.AddChild("Start", line.position, line.rotation);
    AddStartLine(start);
    // Stands to the left of the track, turned so that its front, which is -z, looks across the
    // line.
    AddStand(start.AddChild("Stand", {-Plan().circuitWidth / 2 - 8.f, -0.1f, 0}, Euler(0, -90, 0)));

    SceneObject& boost = start.AddChild("BoostZone");
    boost.SetLayer(Layers::kTriggers);
    // Centred on the line, so it begins 15 metres before it and ends 15 metres after.
    boost.Add<BoxCollider>(Vec3(Plan().circuitWidth, 6, 30)).SetTrigger(true);
    boost.Add<Vantor::AITrigger>().BoostProbability = 0.5f;
    return AddPath(circuit.AddChild("RacingLine"));
}

}  // namespace content::proving_ground
