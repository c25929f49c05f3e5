/*
 * Turns a VehicleDesign into meshes: the detailed panels of a player's vehicle, shared by design
 * id, and the single closed mesh that also serves as its shadow. MakeModel builds one Coachwork
 * from the shape, draws its surfaces and solid parts with a MeshBuilder and passes the panels
 * through one SkinLayout. The livery is painted against that same layout, and PlainVehicleMesh
 * makes an equal one from the same shape, so the texture fits both. A panel with nothing to draw
 * comes out with a null mesh, which has to be tested for before use.
 */
#include "content/vehicles/VehicleModel.h"

#include "art/paint/Painter.h"
#include "art/vehicles/body/Fittings.h"
#include "art/vehicles/body/SkinLayout.h"
#include "engine/core/Assets.h"
#include "engine/render/MeshTools.h"

namespace content {

using namespace engine;
using namespace art;

namespace {

constexpr float kGlassInset = 0.004f;  ///< metres behind its surround

using Drawing = std::function<void(MeshBuilder&)>;

/// Every cut leaves splinters that add nothing to the shape.
MeshPtr WithoutSlivers(const Mesh& panel) {
    constexpr float kTolerance = 0.0005f;  // metres: less than half the gap between two layers on the skin
    const Vec3 size = panel.bounds.Size();
    // The tolerance is passed as a share of the panel's longest side: a panel 2 m long gets
    // 0.00025 and one of 0.5 m gets 0.001, which is the same half millimetre on both.
    return MeshTools::Simplified(panel, 0.f, kTolerance / std::max({size.x, size.y, size.z}));
}

Bounds ExtentOf(const BodyDesign& design) {
    // A cargo box, where there is one, sets the height in place of the cabin. It is measured
    // halfway along that hull with the crown added: a top of 1.4 and a crown of 0.05 give 1.45.
    const HullShape& tallest = design.cargo ? *design.cargo : design.cabin;
    const float height = tallest.top.Evaluate((tallest.front + tallest.rear) * 0.5f) + tallest.crown;
    return {{-design.body.halfWidth, 0.f, design.body.rear}, {design.body.halfWidth, height, design.body.front}};
}

/// Painted when the vehicle is first drawn: a company's truck parked out of sight keeps only its size.
TexturePtr PaintLivery(const LiveryDesign& livery, const SkinLayout& layout, const Bounds& extent) {
    using View = SkinLayout::View;
    // As high as keeps the letters on the sides in shape.
    constexpr int kWidth = 640;
    const Vec2 side = layout.Uv(View::Right, extent.max) - layout.Uv(View::Right, extent.min);
    // A side fills only side.y of the texture's height, so the height is divided by that share.
    // For a truck 6 m long and 3 m high whose side takes a quarter, 640 * 3 / 6 / 0.25 gives 1280
    // pixels. The sum counts the side as spanning the full 640 pixels.
    const int height = RoundToInt(kWidth * extent.Size().y / extent.Size().z / side.y);
    const Vec2 pixels(kWidth, height);
    const auto area = [&](View view, Vec3 from, Vec3 to) {
        const Vec2 a = layout.Uv(view, from) * pixels, b = layout.Uv(view, to) * pixels;
        // Sorting the corners gives a proper rectangle whichever way the view runs along the
        // vehicle's axes.
        return Rect::Between(glm::min(a, b), glm::max(a, b));
    };
    std::vector<Rect> bands, signs;
    for (const View view : {View::Right, View::Left, View::Front, View::Rear}) {
        bands.push_back(area(view, {extent.min.x, livery.bandHeights.x, extent.min.z},
                             {extent.max.x, livery.bandHeights.y, extent.max.z}));
    }
    for (const View view : {View::Right, View::Left}) {
        signs.push_back(
            area(view, {0.f, livery.lettering.y, livery.lettering.x}, {0.f, livery.lettering.w, livery.lettering.z}));
    }
    // The painter runs after this function has returned, so the rectangles are worked out
    // beforehand and what it needs is captured by value.
    return PaintWhenDrawn(
        kWidth, height, kWhite.WithAlpha(0.f),
        [bands, signs, name = livery.name, motto = livery.motto, band = livery.band,
         ink = livery.ink](Painter& painter) {
            for (const Rect& stripe : bands) painter.Box(stripe, band);
            for (const Rect& sign : signs) {
                // The icon takes a square as tall as the sign, and the text gets the remaining
                // width. In a sign 100 pixels high the name's box spans 35 to 95 and the motto's 5
                // to 35.
                const float badge = sign.height;
                painter.Icon(sign.Min() + badge * 0.5f, badge, "offline_bolt", band);
                painter.Text({sign.x + badge, sign.y + badge * 0.35f, sign.width - badge, badge * 0.6f}, name,
                             {.size = badge * 0.62f, .color = ink});
                painter.Text({sign.x + badge, sign.y + badge * 0.05f, sign.width - badge, badge * 0.3f}, motto,
                             {.size = badge * 0.3f, .color = band});
            }
        });
}

// Several drawings hold a reference to body, so they must be run while it is alive, as MakeModel
// does. A Tailgate design has no spoiler keys in its map.
std::map<std::string, Drawing> OptionDrawings(const Coachwork& body) {
    using namespace art::finishes;
    const Vec3 tip = ExhaustTip(body);
    std::map<std::string, Drawing> drawings{
        {"front_sport", [&body](MeshBuilder& mesh) { DrawSplitter(mesh, body, 1.f, 0.1f); }},
        {"front_race", [&body](MeshBuilder& mesh) { DrawSplitter(mesh, body, 1.f, 0.19f); }},
        {"rear_sport", [&body](MeshBuilder& mesh) { DrawSplitter(mesh, body, -1.f, 0.08f); }},
        {"exhaust_factory", [tip](MeshBuilder& mesh) { DrawTailpipe(mesh, tip, 0.028f, art::finishes::kGunmetal); }},
        {"exhaust_wide", [tip](MeshBuilder& mesh) { DrawTailpipe(mesh, tip, 0.052f, art::finishes::kChrome); }},
        {"exhaust_twin",
         [tip](MeshBuilder& mesh) { mesh.Mirrored([&] { DrawTailpipe(mesh, tip, 0.042f, art::finishes::kChrome); }); }},
    };
    if (body.design.trunk.kind == TrunkDesign::Kind::Tailgate) return drawings;
    drawings["spoiler_lip"] = [&body](MeshBuilder& mesh) { DrawLipSpoiler(mesh, body); };
    drawings["spoiler_wing"] = [&body](MeshBuilder& mesh) { DrawWing(mesh, body); };
    return drawings;
}

/// One layout for every mesh of a design, so that its livery fits the plain meshes too.
SkinLayout SkinOf(const BodyDesign& shape) {
    const bool separateCab = shape.trunk.kind == TrunkDesign::Kind::Tailgate;
    return SkinLayout(ExtentOf(shape), separateCab ? std::optional(shape.cabin.rear) : std::nullopt);
}

VehicleModel MakeModel(const VehicleDesign& design) {
    const BodyDesign& shape = design.shape;
    const Coachwork body(shape, Detail::Player);
    SkinLayout layout = SkinOf(shape);
    const auto panel = [&](const Surface& surface, Vec3 pivot = kZero,
                           const Drawing& solids = {}) -> VehicleModel::Panel {
        MeshBuilder mesh;
        if (solids) solids(mesh);
        // Solids go in first, so that a single count tells the layout where they end and the skin
        // begins. Drawing them after the surface would make the count wrong.
        const std::size_t solidVertices = mesh.VertexCount();
        DrawBothHalves(mesh, surface, 1);
        if (mesh.Empty()) return {nullptr, pivot};
        return {WithoutSlivers(*layout.Apply(*mesh.Build(), pivot, solidVertices)), pivot};
    };
    const auto pane = [&](const Surface& surface) {
        VehicleModel::Panel glass = panel(Raised(Refinished(surface, {kWhite, 0.f, 0.f, true}), -kGlassInset));
        if (!glass.mesh) return glass;
        // Around its own middle, which is where a blow breaks it.
        glass.pivot = glass.mesh->bounds.Center();
        // Taking the centre off the vertices and keeping it as the pivot leaves the glass at the
        // same place in the vehicle. The centre is read before the move, and Changed follows once
        // the arrays have been edited.
        for (Vec3& position : glass.mesh->positions) position -= glass.pivot;
        glass.mesh->colors.clear();
        glass.mesh->Changed();
        return glass;
    };

    VehicleModel model;
    model.body = panel(body.shell, kZero, [&](MeshBuilder& mesh) {
        DrawUnderpinnings(mesh, body);
        DrawMirrors(mesh, body, Detail::Player);
        DrawHandles(mesh, body);
        DrawWipers(mesh, body);
        DrawFittings(mesh, shape.fittings, Detail::Player);
    });
    model.bonnet = panel(body.bonnet, {0.f, body.lower.TopAt(0.f, shape.cabin.front), shape.cabin.front});
    model.frontBumper = panel(body.frontBumper, {0.f, shape.frontBumper, shape.body.front});
    model.rearBumper = panel(body.rearBumper, {0.f, shape.rearBumper, shape.body.rear});
    model.lid = panel(body.lid, body.LidHinge());
    model.windscreen = pane(body.windscreen);
    model.sideWindows = pane(body.sideWindows);
    model.rearWindow = pane(body.rearWindow);
    model.shadow = PlainVehicleMesh(shape, Detail::Middle, false);
    model.plate = panel({}, kZero, DrawPlate).mesh;
    model.trim = CabinTrimMesh(body);
    model.seats = SeatsMesh(body);
    for (const auto& [key, drawing] : OptionDrawings(body)) model.options[key] = panel({}, kZero, drawing);
    if (design.wideBody)
        model.options["body_wide"] =
            panel({}, kZero, [&](MeshBuilder& mesh) { DrawWideArches(mesh, body, kWideBodyFront, kWideBodyRear); });
    if (design.livery) {
        model.ladder =
            panel({}, kZero, [&](MeshBuilder& mesh) { DrawFittings(mesh, design.livery->ladder, Detail::Player); });
        model.livery = PaintLivery(*design.livery, layout, ExtentOf(shape));
    }
    model.frontPlate = PlatePose(body, 1.f);
    model.rearPlate = PlatePose(body, -1.f);
    model.driver = DriverPlace::Of(body);
    model.exhaust = ExhaustTip(body);
    return model;
}

}  // namespace

std::shared_ptr<const VehicleModel> VehicleModel::Of(const VehicleDesign& design) {
    return Assets::Shared<VehicleModel>(design.id, [&design] { return MakeModel(design); });
}

MeshPtr PlainVehicleMesh(const BodyDesign& design, Detail detail, bool withWheels) {
    const Coachwork body(design, detail);
    MeshBuilder mesh;
    if (!withWheels) {
        // For a shadow, the bare skin will do.
        DrawBothHalves(mesh, CopyOf(body.shell, {}), 0);
        return SkinOf(design).Apply(*mesh.Build());
    }
    DrawBothHalves(mesh, body.shell, 0);
    // Far wheels are set 8 cm inside the body's half width and the others 8 mm outside it: a half
    // width of 0.9 gives 0.82 or 0.908.
    DrawPlainWheels(mesh, design.wheels, design.body.halfWidth + (detail == Detail::Far ? -0.08f : 0.008f), detail);
    if (detail == Detail::Near) {
        DrawMirrors(mesh, body, detail);
        DrawFittings(mesh, design.fittings, detail);
    }
    for (const float direction : {1.f, -1.f}) {
        if (detail == Detail::Far) break;
        const Pose plate = PlatePose(body, direction);
        // The plate is moved 12 mm outwards, forwards at the front and backwards at the rear, to
        // stand clear of the skin behind it.
        const auto place = mesh.Push(plate.position + kForward * (direction * 0.012f), plate.rotation);
        art::finishes::kPlate.Dip(mesh);
        mesh.Panel(kZero, {0.4f, 0.12f});
    }
    return SkinOf(design).Apply(*mesh.Build());
}

}  // namespace content
