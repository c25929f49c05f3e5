/*
 * Draws the parts that are added to a shaped body, what lies beneath it, and the wheels of distant
 * cars. A part usually asks the Coachwork for a point on its hulls or skin, is built there for the
 * right side, and is mirrored to the left. Parts that cross the centre line are lofted by
 * DrawAlong from the right half of an edge. Everything shares the mesh's pen, so a finish has to
 * be dipped before the geometry that it is meant for. PlatePose and ExhaustTip only work out
 * places; DrawPlate draws wherever the pen stands, so the pose has to be pushed first.
 */
#include "art/vehicles/body/Fittings.h"

namespace art {

using namespace engine;
using namespace finishes;

namespace {

// Dip sets colour and extras but not the submesh, so the lamps below choose it themselves.
constexpr int kLampSubMesh = 1;
constexpr Vec2 kPlateSize{0.4f, 0.13f};

// A path takes precedence over the box, and then radius is the thickness of the tube; otherwise it
// rounds the box's edges. Without `fine`, tubes have three sides instead of six and boxes stay
// sharp.
void DrawFitting(MeshBuilder& mesh, const Fitting& fitting, bool fine) {
    fitting.finish.Dip(mesh);
    if (!fitting.path.empty()) {
        mesh.Tube(fitting.path, fitting.radius, fine ? 6 : 3, fine);
    } else if (fine && fitting.radius > 0.f) {
        mesh.RoundedBox(fitting.center, fitting.size, fitting.radius, 1);
    } else {
        mesh.Box(fitting.center, fitting.size);
    }
}

/// Flat and facing -z, but shaded as if it bulged and were aimed at a driver who sits `upwards` of it.
void DrawMirrorGlass(MeshBuilder& mesh, Vec3 middle, const Outline& anticlockwise, float upwards) {
    // Tilts the normals outwards from the middle: a point 0.08 m to the side gets a sideways part
    // of 0.2 against 1 to the rear.
    constexpr float kBulge = 2.5f;  // per metre
    kMirror.Dip(mesh);
    const MeshBuilder::Index first = mesh.VertexCount();
    for (const Vec2 point : anticlockwise)
        mesh.Vertex(middle + Vec3(point, 0.f), Normalized(Vec3(point * kBulge + Vec2(0.f, upwards), -1.f)));
    // A fan from the first vertex, so the outline must be convex. The last two indices are swapped
    // because an anticlockwise outline would otherwise face +z.
    for (MeshBuilder::Index i = 2; i < anticlockwise.size(); ++i) mesh.Face(first, first + i, first + i - 1);
}

void DrawRearViewMirror(MeshBuilder& mesh, const Coachwork& body) {
    // Counted from the last row of the cabin, so the hull needs at least four.
    const Vec3 header = body.cabin.At(0.f, int(body.design.cabin.rows.size()) - 4);
    kPlastic.Dip(mesh);
    mesh.Beam(header + Vec3(0.f, 0.02f, -0.06f), header + Vec3(0.f, -0.03f, -0.04f), 0.015f);
    mesh.RoundedBox(header + Vec3(0.f, -0.045f, -0.04f), {0.16f, 0.046f, 0.02f}, 0.009f, 1);
    // The glass lies 2 mm behind the housing's rear face. The negative last argument tilts its
    // normals down, as the driver's eyes are below this mirror.
    DrawMirrorGlass(mesh, header + Vec3(0.f, -0.045f, -0.052f),
                    {{-0.072f, -0.016f}, {0.072f, -0.016f}, {0.072f, 0.016f}, {-0.072f, 0.016f}}, -0.03f);
}

/// The edge that a spoiler stands on, from the centre line to the right.
MeshBuilder::Points TrailingEdge(const Coachwork& body) {
    const Hull& hull = body.design.trunk.kind == TrunkDesign::Kind::Hatch ? body.cabin : body.lower;
    // The last row but one, of the cabin on a hatch and of the lower body otherwise. Column 3 is
    // the centre line at the rear, and smaller columns lead outwards.
    const int row = int(hull.Shape().rows.size()) - 2;
    MeshBuilder::Points edge;
    for (const float column : {3.f, 2.8f, 2.65f, 2.54f}) edge.push_back(hull.At(column, row));
    return edge;
}

/// Lofts a (z, y) section, scaled for each point, through the right half of an edge and its mirror image.
void DrawAlong(MeshBuilder& mesh, const MeshBuilder::Points& edge, const std::vector<float>& scales,
               const Outline& section) {
    std::vector<MeshBuilder::Points> sections;
    const int last = int(edge.size()) - 1;
    // Runs from the left end over the centre to the right end, so four points give seven sections.
    // Point 0 is used once and should have x = 0; the scales need one entry for each point of the
    // edge.
    for (int i = -last; i <= last; ++i) {
        const Vec3 at = edge[std::abs(i)] * Vec3(i < 0 ? -1.f : 1.f, 1.f, 1.f);
        sections.emplace_back();
        for (const Vec2 point : section)
            sections.back().push_back(at + Vec3(0.f, point.y, point.x) * scales[std::abs(i)]);
    }
    // A section may run either way round. DrawSplitter's is reversed when it faces the rear, and
    // the sign of its area then turns the faces outwards again.
    mesh.Loft(sections, {.caps = true, .flip = SignedArea(section) < 0.f});
}

}  // namespace

void DrawFittings(MeshBuilder& mesh, const std::vector<Fitting>& fittings, Detail detail) {
    for (const Fitting& fitting : fittings) {
        // The finish is dipped inside the lambda, so that it is dipped again under the mirroring
        // pen and a right indicator becomes a left one.
        const auto draw = [&] { DrawFitting(mesh, fitting, detail == Detail::Player); };
        // A centred fitting is drawn once, as its mirror image would coincide with it. The
        // comparison is exact: a path from x = -0.5 to x = 0.5 counts as centred, one from 0.2 to
        // 0.5 is mirrored.
        const bool centred =
            fitting.path.empty() ? fitting.center.x == 0.f : fitting.path.front().x == -fitting.path.back().x;
        // repeat.x is the number of copies and repeat.y their spacing: {3, 0.2} draws at 0, 0.2
        // and 0.4 m along kForward, and a count below 1 draws nothing.
        for (int i = 0; i < int(fitting.repeat.x); ++i) {
            const auto place = mesh.Push(kForward * (float(i) * fitting.repeat.y));
            centred ? draw() : mesh.Mirrored(draw);
        }
    }
}

void DrawMirrors(MeshBuilder& mesh, const Coachwork& body, Detail detail) {
    const Vec3 foot = body.cabin.At(1.f, 0) + Vec3(0.f, 0.05f, -0.1f);
    const float scale = body.design.mirrorScale;
    if (detail == Detail::Player) DrawRearViewMirror(mesh, body);
    mesh.Mirrored([&] {
        // Height grows with the square of the scale: at 1.2 the mirror is 1.2 times as wide and
        // deep but 1.44 times as high.
        const auto place = mesh.Push(foot, Euler(0, 12, 0), Vec3(scale, scale * scale, scale));
        body.design.mirrorFinish.Dip(mesh);
        if (detail != Detail::Player) return mesh.Box({0.13f, 0.05f, 0.02f}, {0.18f, 0.1f, 0.07f});

        const Vec3 glass{0.165f, 0.065f, -0.02f};
        const Outline rim =
            Rounded({{-0.085f, -0.05f}, {0.085f, -0.04f}, {0.095f, 0.05f}, {-0.075f, 0.055f}}, 0.035f, 2);
        // The rim's outline shrunk about the glass centre and moved forward. The first ring is the
        // rim at full size, so the glass closes the housing's open end; the last, at 0.05, all but
        // closes its nose.
        const auto ring = [&](float size, float z) {
            MeshBuilder::Points points;
            for (const Vec2 point : rim) points.push_back(glass + Vec3(point * size, z));
            return points;
        };
        mesh.Loft({ring(1.f, 0.f), ring(0.98f, 0.035f), ring(0.7f, 0.075f), ring(0.05f, 0.09f)}, {.flip = true});
        DrawMirrorGlass(mesh, glass, rim, 0.16f);
        kPlastic.Dip(mesh);
        mesh.Tube({{-0.02f, 0.f, 0.03f}, {0.08f, 0.005f, 0.02f}, {0.13f, 0.035f, 0.015f}}, 0.02f, 5);
        kIndicator.Dip(mesh);
        // Set last, after the housing, glass and arm of this side, which do not belong with the
        // lamps.
        mesh.pen.subMesh = kLampSubMesh;
        // Follows the housing's outer front corner, between the rings of size 0.7 and 0.98.
        mesh.Beam(glass + Vec3(0.062f, 0.f, 0.074f), glass + Vec3(0.09f, 0.f, 0.036f), 0.012f);
    });
}

void DrawHandles(MeshBuilder& mesh, const Coachwork& body) {
    for (const Vec2 handle : body.design.handles) {
        // A handle is given as (z, y), so its x is a place along the car. SideAt throws if there
        // is no skin at that place.
        const SurfacePoint skin = body.SideAt(handle.x, handle.y);
        mesh.Mirrored([&] {
            // Forward points into the body, so negative z stands out from the skin. The grip's
            // ends, at +0.004, sink into the door while its middle stands 2 cm clear.
            const auto place = mesh.Push(skin.position, LookRotation(-skin.normal));
            kPlastic.Dip(mesh);
            mesh.Panel({0.f, -0.012f, -0.004f}, {0.13f, 0.028f});
            body.design.mirrorFinish.Dip(mesh);
            mesh.Tube({{-0.095f, 0.f, 0.004f}, {-0.065f, 0.f, -0.02f}, {0.065f, 0.f, -0.02f}, {0.095f, 0.f, 0.004f}},
                      0.014f, 5);
        });
    }
}

void DrawWipers(MeshBuilder& mesh, const Coachwork& body) {
    // The hull has only a right half, so a negative column is looked up by its size and the sign
    // put back on x. Dividing by the wall height keeps the blades from growing with the cabin: at
    // a height of 0.46 `up` is used as it is, at 0.92 it is halved. The last offsets lift the
    // blade off the glass.
    const auto onGlass = [&](float column, float up) {
        const Vec3 point = Lerp(body.cabin.At(std::abs(column), 0), body.cabin.At(std::abs(column), 1),
                                up * 0.46f / body.cabin.WallHeight());
        return Vec3(point.x * Sign(column), point.y + 0.012f, point.z + 0.012f);
    };
    kPlastic.Dip(mesh);
    // Drawn one by one rather than mirrored, since both blades rise towards the right.
    mesh.Tube({onGlass(-0.5f, 0.15f), onGlass(-0.3f, 0.3f), onGlass(-0.02f, 0.34f)}, 0.007f, 3);
    mesh.Tube({onGlass(0.f, 0.15f), onGlass(0.25f, 0.3f), onGlass(0.48f, 0.34f)}, 0.007f, 3);
}

void DrawUnderpinnings(MeshBuilder& mesh, const Coachwork& body) {
    const BodyDesign& design = body.design;
    const auto slab = [&](float halfWidth, float bottom, float top, float rear, float front,
                          int sides = MeshBuilder::kAll) {
        mesh.Box({0.f, (bottom + top) * 0.5f, (rear + front) * 0.5f}, {2.f * halfWidth, top - bottom, front - rear},
                 sides);
    };
    const WheelLayout& wheels = design.wheels;
    // `arch` is the radius of the wheel opening, and `narrow` stays 5 mm inside the wall of the
    // wheel well.
    const float sill = design.body.floor.Evaluate(0.f), arch = wheels.radius + wheels.archGap,
                narrow = body.WellX() - 0.005f;
    kVoid.Dip(mesh);
    // The wide floor stops at the wheel openings; the narrow one passes between the wells and
    // overlaps it by 1 cm in height, which leaves no slit.
    slab(design.body.halfWidth - 0.1f, sill - 0.015f, sill + 0.02f, wheels.rearAxle + arch, wheels.frontAxle - arch);
    slab(narrow, sill + 0.01f, sill + 0.16f, wheels.rearAxle - arch, design.body.front - 0.4f);
    kPlastic.Dip(mesh);
    const float engineFront = design.body.front - 0.42f;
    // The smaller value keeps the block at least 0.1 m long where the cabin reaches far forward:
    // with engineFront at 1.5 and the cabin at 1.6, it starts at 1.4.
    slab(narrow, sill + 0.16f, design.body.top.Evaluate(engineFront) - 0.08f,
         std::min(design.cabin.front, engineFront - 0.1f), engineFront);

    // Seen from within, where the body's material shows its lining.
    const TrunkDesign& trunk = design.trunk;
    const float tail = design.body.rear + 0.13f, ceiling = design.body.top.Evaluate(trunk.bulkhead) - 0.03f;
    if (trunk.kind != TrunkDesign::Kind::Tailgate) {
        // Lines the boot in the plastic that is still on the pen. Top and back are left out to
        // keep it open towards the lid.
        return slab(trunk.halfWidth + 0.02f, trunk.floor, ceiling, tail + 0.1f, trunk.bulkhead,
                    MeshBuilder::kAll & ~MeshBuilder::kTop & ~MeshBuilder::kBack);
    }
    kBedLiner.Dip(mesh);
    slab(trunk.halfWidth, trunk.floor - 0.02f, trunk.floor, tail, trunk.bulkhead, MeshBuilder::kTop);
    Finish{kBedLiner.color.Shaded(1.4f), kBedLiner.gloss}.Dip(mesh);
    // Seven ribs, the outermost at 0.78 of the half width. Each runs along the bed floor and then
    // up the bulkhead.
    for (int rib = -3; rib <= 3; ++rib) {
        const Vec3 corner{trunk.halfWidth * 0.26f * float(rib), trunk.floor, trunk.bulkhead};
        mesh.Beam({corner.x, corner.y, tail}, corner, 0.04f);
        mesh.Beam(corner, {corner.x, ceiling - 0.03f, corner.z}, 0.04f);
    }
}

void DrawPlainWheels(MeshBuilder& mesh, const WheelLayout& wheels, float flank, Detail detail) {
    const int sides = detail == Detail::Near ? 14 : detail == Detail::Middle ? 7 : 5;
    // A polygon's flat sides lie inside its circle, so coarse wheels are enlarged: with seven
    // sides they would come in to 0.9 of the radius, and 1.06 brings that to about 0.95.
    const float radius = wheels.radius * (detail == Detail::Near ? 1.f : 1.06f), rim = wheels.radius * 0.66f;
    mesh.Mirrored([&] {
        for (const float axle : {wheels.frontAxle, wheels.rearAxle}) {
            // Turns local y to point out of the car, so heights below are distances from the flank
            // and the top of a box is the wheel's outer face.
            const auto place = mesh.Push({flank, wheels.radius, axle}, Euler(0, 0, -90));
            const auto disc = [&](const Finish& finish, float size, float out, int corners) {
                MeshBuilder::Points points;
                for (const Vec2 point : Ellipse(Vec2(size), corners)) points.emplace_back(point.x, out, point.y);
                finish.Dip(mesh);
                mesh.Polygon(points);
            };
            kRubber.Dip(mesh);
            if (detail == Detail::Far) {
                // Only the outer face and the one towards the car's nearer end are drawn.
                mesh.Box({0.f, -wheels.width * 0.5f, 0.f}, {radius * 1.8f, wheels.width, radius * 1.6f},
                         MeshBuilder::kTop | (axle > 0.f ? MeshBuilder::kFront : MeshBuilder::kBack));
                continue;
            }
            mesh.Lathe({{radius, -wheels.width}, {radius, 0.f}}, sides);
            disc(kRubber, radius, 0.f, sides);
            // The rim needs a wider gap from the tyre at Middle, where the depth buffer separates
            // layers less well.
            disc(kAlloy, rim, detail == Detail::Near ? 0.005f : 0.015f, sides);
            if (detail != Detail::Near) continue;
            kVoid.Dip(mesh);
            // Five dark gaps, 72 degrees apart, leave the spokes between them. At 0.01 they lie
            // just above the rim's 0.005.
            for (int gap = 0; gap < 5; ++gap) {
                const Quat turn = Euler(0, 72.f * float(gap), 0);
                mesh.Triangle(turn * Vec3(0.f, 0.01f, rim * 0.25f), turn * Vec3(-rim * 0.33f, 0.01f, rim * 0.8f),
                              turn * Vec3(rim * 0.33f, 0.01f, rim * 0.8f));
            }
        }
    });
}

// Direction is 1 for the front and -1 for the rear. The skin is sampled at the plate's lower edge,
// middle and upper edge, slightly right of the centre line because it is only a right half. EndAt
// throws where it finds no skin.
Pose PlatePose(const Coachwork& body, float direction) {
    const float height = direction > 0.f ? body.design.frontPlate : body.design.rearPlate;
    const Vec3 low = body.EndAt(direction, 0.01f, height - kPlateSize.y * 0.5f).position;
    const Vec3 high = body.EndAt(direction, 0.01f, height + kPlateSize.y * 0.5f).position;
    // On a bulging bumper the middle stands out further than the mean of the edges, and the plate
    // must clear it. At the rear, a mean of -1.98 and a middle of -2.00 give 2.00, so the plate
    // sits at z = -2.014.
    const float outermost =
        std::max((low.z + high.z) * 0.5f * direction, body.EndAt(direction, 0.01f, height).position.z * direction);
    const Vec3 up = Normalized({0.f, high.y - low.y, high.z - low.z});
    // Leans the plate with the skin and points its forward axis into the car, so that its face
    // looks along local -z.
    return {{0.f, height, (outermost + 0.014f) * direction}, LookRotation(Cross(kLeft * direction, up), up)};
}

void DrawPlate(MeshBuilder& mesh) {
    constexpr float kBand = 0.028f;
    kPlastic.Dip(mesh);
    // The holder shows 8 mm around the plate, with its front 2 mm behind the plate's face.
    mesh.Box({0.f, 0.f, 0.022f}, {kPlateSize + 0.016f, 0.04f});
    kPlate.Dip(mesh);
    // The white part covers heights -0.065 to 0.037 and the band 0.037 to 0.065, so they meet
    // without overlapping.
    mesh.Panel({0.f, -kBand * 0.5f, 0.f}, kPlateSize - Vec2(0.f, kBand));
    Finish{Color::Hex(0x1c46a8), 0.3f}.Dip(mesh);
    mesh.Panel({0.f, (kPlateSize.y - kBand) * 0.5f, 0.f}, {kPlateSize.x, kBand});
}

void DrawSplitter(MeshBuilder& mesh, const Coachwork& body, float direction, float reach) {
    MeshBuilder::Points edge;
    for (const float column : {0.f, 0.25f, 0.45f, 0.6f, 0.72f})
        edge.push_back(body.lower.At(direction > 0.f ? column : 3.f - column, 0));
    const float out = reach * direction;
    kPianoBlack.Dip(mesh);
    DrawAlong(mesh, edge, {1.f, 1.f, 1.f, 1.f, 0.8f},
              {{-0.12f * direction, -0.02f}, {out, -0.035f}, {out, -0.035f}, {out, -0.018f}, {0.f, 0.025f}});
    if (direction > 0.f) return;
    // The fins reach 1 cm beyond the lip: with a reach of 0.1 they run from 0.11 behind the edge
    // to 0.11 ahead of it.
    for (int fin = -2; fin <= 2; ++fin)
        mesh.Box(edge.front() + Vec3(0.13f * float(fin), 0.f, 0.05f - reach * 0.5f), {0.012f, 0.11f, 0.12f + reach});
}

void DrawLipSpoiler(MeshBuilder& mesh, const Coachwork& body) {
    // On a boot lid the lip kicks up by 5.5 cm and reaches 11.5 cm back; on a hatch it continues
    // level for 17 cm.
    const float rise = body.design.trunk.kind == TrunkDesign::Kind::Hatch ? 0.f : 0.055f;
    kPaint.Dip(mesh);
    DrawAlong(mesh, TrailingEdge(body), {1.f, 1.f, 0.95f, 0.7f},
              {{0.1f, 0.008f},
               {0.1f, 0.008f},
               {-0.17f + rise, rise},
               {-0.17f + rise, rise},
               {-0.16f + rise, rise - 0.018f},
               {-0.03f, -0.05f}});
    if (rise > 0.f) return;
    // It hides the top of the rear window, so it carries the third brake lamp.
    kBrakeLens.Dip(mesh);
    // Follows the painted lip, so that only the lamp goes into this submesh.
    mesh.pen.subMesh = kLampSubMesh;
    mesh.Box(TrailingEdge(body).front() + Vec3(0.f, -0.008f, -0.15f), {0.42f, 0.024f, 0.05f});
}

void DrawWing(MeshBuilder& mesh, const Coachwork& body) {
    const MeshBuilder::Points edge = TrailingEdge(body);
    const float height = body.design.trunk.kind == TrunkDesign::Kind::Hatch ? 0.1f : 0.22f;
    // The wing is straight: its tip keeps the height and z of the middle, though the edge below
    // may curve, and ends 0.1 m outside the last edge point.
    const Vec3 middle = edge.front() + Vec3(0.f, height, 0.f), tip = middle + kRight * (edge.back().x + 0.1f);
    kPianoBlack.Dip(mesh);
    DrawAlong(mesh, {middle, tip}, {1.f, 1.f},
              {{0.13f, 0.f}, {0.13f, 0.f}, {0.06f, 0.014f}, {-0.13f, 0.04f}, {-0.13f, 0.04f}, {0.f, -0.012f}});
    mesh.Mirrored([&] {
        mesh.Box(tip + Vec3(0.f, 0.012f, 0.f), {0.01f, 0.09f, 0.28f});
        // The strut runs from the wing down to 3 cm below the edge's height at the centre, which
        // buries its foot in the body.
        mesh.Box({edge[2].x, middle.y - height * 0.5f - 0.015f, middle.z + 0.07f}, {0.014f, height + 0.03f, 0.08f});
    });
}

Vec3 ExhaustTip(const Coachwork& body) {
    // On the right side only, slightly below and behind the lower edge of the body.
    return body.lower.At(2.62f, 0) + Vec3(0.f, -0.005f, -0.045f);
}

void DrawTailpipe(MeshBuilder& mesh, Vec3 tip, float radius, const Finish& finish) {
    // Turns local y to point rearwards: the pipe starts 0.3 m inside the body and ends at the tip,
    // where the profile turns inwards to form the rim. The dark cone closes it 3 cm deep.
    const auto place = mesh.Push(tip, Euler(-90, 0, 0));
    finish.Dip(mesh);
    mesh.Lathe({{radius, -0.3f}, {radius, 0.f}, {radius * 0.8f, 0.f}}, 10);
    kVoid.Dip(mesh);
    mesh.Lathe({{radius * 0.8f, 0.f}, {0.f, -0.03f}}, 10);
}

void DrawWideArches(MeshBuilder& mesh, const Coachwork& body, float front, float rear) {
    constexpr int kSteps = 14;
    constexpr float kFrom = 12.f, kTo = 168.f;  ///< degrees round the arch, from the front
    const WheelLayout& wheels = body.design.wheels;
    // Gloss black, as kits come: the player's skin keeps to the body's own panels.
    kPianoBlack.Dip(mesh);
    mesh.Mirrored([&] {
        for (const auto& [axle, out] : {std::pair(wheels.frontAxle, front), std::pair(wheels.rearAxle, rear)}) {
            const float x = body.design.body.halfWidth + out - 0.02f;
            // The lip's tube has a radius of 3 cm, so its inner side stays 5 mm outside the wheel
            // opening.
            const float reach = wheels.radius + wheels.archGap + 0.035f;
            MeshBuilder::Points lip, root;
            for (int step = 0; step <= kSteps; ++step) {
                // Halfway, at step 7, the angle is 90 degrees, straight above the axle.
                const float angle = engine::Lerp(kFrom, kTo, float(step) / kSteps) * engine::kDegToRad;
                const Vec3 round{0.f, wheels.radius + std::sin(angle) * reach, axle + std::cos(angle) * reach};
                lip.push_back(round + Vec3(x, 0.f, 0.f));
                // `out` cancels here: the root is always 5 cm inside the body's half width,
                // however wide the flare. It also rises up to 4 cm above the lip at the top of the
                // arch, so the face slopes.
                root.push_back(round + Vec3(x - out - 0.03f, 0.04f * std::sin(angle), 0.f));
            }
            mesh.Tube(lip, 0.03f, 6, true);
            // The flare's face, from the lip back to the body.
            for (int step = 0; step < kSteps; ++step) mesh.Quad(root[step], root[step + 1], lip[step + 1], lip[step]);
        }
    });
}

}  // namespace art
