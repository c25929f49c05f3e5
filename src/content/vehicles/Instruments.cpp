/*
 * Makes a car's instrument cluster and centre screen out of one painted texture. The dials, the
 * screen and the white warning icons are painted into separate areas of the atlas, and flat panels
 * are cut from it by their texture coordinates. The needles, the speed's digits and the icons are
 * separate objects just in front of the cluster, handed to VehicleDashboard to be moved and
 * switched. The tables of dials and telltales drive both the painting and the placing, so the two
 * stay in step.
 */
#include "content/vehicles/Instruments.h"

#include "art/geometry/MeshBuilder.h"
#include "art/paint/Painter.h"
#include "engine/core/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldText.h"
#include "player_vehicles/equipment/VehicleDashboard.h"

namespace content {

using namespace engine;
using namespace art;
using KorvelStudios::VehicleDashboard;

namespace {

// The atlas, in pixels
constexpr float kAtlasSide = 512.f, kIconSide = 48.f;
// Rows count upwards: icons fill 0 to 48, the screen 160 to 304, the cluster 320 to 512.
constexpr Rect kClusterArea{0, 320, 512, 192}, kScreenArea{0, 160, 256, 144};
// About 0.59 mm. One scale serves both axes because the cluster's size has the same proportions as
// its area: 0.3 / 512 equals 0.1125 / 192.
constexpr float kMetresPerPixel = kClusterSize.x / kClusterArea.width;

constexpr float kSeenWithin = 4.f;  ///< metres
constexpr Color kInk = Color::Hex(0xe9eef3), kAccent = Color::Hex(0x3fb6ff), kWarning = Color::Hex(0xff4a38),
                kGo = Color::Hex(0x46e070);

// The scale runs clockwise from -sweep at zero to +sweep at maxValue. The numbers painted must
// agree with maxValue: the speed has 6 marks in steps of 40, up to 240, and the revs 8 marks of a
// thousand each. A labelStep of 0 leaves out the face and the numbers, as for the fuel.
struct Dial {
    Vec2 center;          ///< pixels from the middle of the cluster
    float radius, sweep;  ///< pixels, and degrees to either side of straight up
    float maxValue;
    int marks, labelStep;
};
constexpr Dial kRevs{{-158, -4}, 88, 120, 8000, 8, 1}, kSpeed{{158, -4}, 88, 120, 240, 6, 40},
    kFuel{{0, -76}, 46, 50, 1, 4, 0};

// The slot is a pointer to a member, so one loop can fill the different fields of DashboardIcons.
struct Telltale {
    Ref<SceneObject> VehicleDashboard::DashboardIcons::*slot;
    const char* icon;
    Color color;
    Vec2 center;
};
using Icons = VehicleDashboard::DashboardIcons;
// The order sets each icon's cell in the atlas. At 48 pixels a cell, 512 pixels have room for ten.
const Telltale kTelltales[] = {
    {&Icons::leftBlink, "arrow_back", kGo, {-56, 74}},
    {&Icons::rightBlink, "arrow_forward", kGo, {56, 74}},
    {&Icons::lowHeadlight, "light_mode", kGo, {-18, 74}},
    {&Icons::headlight, "flare", kAccent, {18, 74}},
    {&Icons::handbrake, "error_outline", kWarning, {-158, -66}},
    {&Icons::lowGas, "local_gas_station", Color::Hex(0xffb020), {54, -78}},
    {&Icons::onEngineActive, "power_settings_new", kGo, {-54, -78}},
};

Rect IconArea(int index) {
    return {kIconSide * float(index), 0, kIconSide, kIconSide};
}

void PaintDial(Painter& painter, const Dial& dial) {
    const Vec2 center = kClusterArea.Center() + dial.center;
    if (dial.labelStep > 0) {
        painter.Disc(center, dial.radius,
                     Brush::Radial(center, dial.radius, Color::Hex(0x05070a), Color::Hex(0x14212e)));
        painter.Ring(center, dial.radius, 3.f, Color::Hex(0x8b97a3));
        painter.Ring(center, dial.radius * 0.4f, 1.5f, kAccent.WithAlpha(0.6f));
    }
    // Two ticks for each mark, plus the one at the end. On the speed dial that is 13, each 20 km/h
    // apart. Tick 6 has share 0.5 and angle 0, so it points straight up and is labelled 3 * 40 =
    // 120.
    for (int tick = 0; tick <= 2 * dial.marks; ++tick) {
        const float share = float(tick) / float(2 * dial.marks),
                    angle = Lerp(-dial.sweep, dial.sweep, share) * kDegToRad;
        const Vec2 outwards{std::sin(angle), std::cos(angle)};
        // The dials are recognised by address, so pass the constants themselves and never a copy.
        // Red starts at tick 13 of 16 on the revs, which is 6500, and covers the two lowest ticks
        // of the fuel.
        const bool major = tick % 2 == 0, red = (&dial == &kRevs && share > 0.8f) || (&dial == &kFuel && share < 0.2f);
        painter.Line(center + outwards * (dial.radius - 6.f), center + outwards * (dial.radius - (major ? 15.f : 10.f)),
                     major ? 3.f : 2.f, red ? kWarning : kInk);
        if (!major || dial.labelStep == 0) continue;
        const Vec2 label = center + outwards * (dial.radius - 32.f);
        painter.Text({label.x - 20.f, label.y - 10.f, 40.f, 20.f}, std::to_string(tick / 2 * dial.labelStep),
                     {.size = 17.f, .color = kInk});
    }
}

void PaintScreen(Painter& painter) {
    const Vec2 corner = kScreenArea.Min();
    painter.Box(kScreenArea, Brush::Linear(corner, Color::Hex(0x0a1420), kScreenArea.Max(), Color::Hex(0x17406a)));
    painter.Icon(corner + Vec2(48, 92), 56.f, "radio", kAccent);
    painter.Text({corner.x + 88, corner.y + 88, 160, 36}, "98,7 FM",
                 {.size = 34.f, .color = kInk, .align = TextStyle::Align::Left});
    painter.Text({corner.x + 88, corner.y + 62, 160, 22}, "Rádio Tarvane",
                 {.size = 20.f, .color = kAccent, .align = TextStyle::Align::Left});
    for (int bar = 0; bar < 19; ++bar) {
        // The sine of a square looks irregular but comes out the same each time. Heights range
        // from 8 to 36 pixels, and the last bar ends at 240 of the area's 256.
        const float level = std::abs(std::sin(float(bar * bar)));
        painter.Box({corner.x + 16.f + 12.f * float(bar), corner.y + 12.f, 8.f, 8.f + 28.f * level},
                    kAccent.WithAlpha(0.7f), 2.f);
    }
}

/// Painted when the cockpit is first seen close up.
std::shared_ptr<Texture> Atlas() {
    return Assets::Shared<Texture>("vehicles/instruments", [] {
        // Cleared to transparent white, not black, so the soft edges of the white icons do not
        // pick up a dark fringe.
        return PaintWhenDrawn(RoundToInt(kAtlasSide), RoundToInt(kAtlasSide), kWhite.WithAlpha(0.f),
                              [](Painter& painter) {
                                  // Starts at 96, which keeps the icons' row and a strip above it
                                  // transparent. The box reaches past the atlas's upper edge,
                                  // where the excess is cut off.
                                  painter.Box({0, 2.f * kIconSide, kAtlasSide, kAtlasSide}, Color::Hex(0x07090c));
                                  for (const Dial* dial : {&kRevs, &kSpeed, &kFuel}) PaintDial(painter, *dial);
                                  painter.Text({kClusterArea.Center().x - 40.f, kClusterArea.Center().y - 14.f, 80, 16},
                                               "km/h", {.size = 15.f, .color = kAccent});
                                  PaintScreen(painter);
                                  for (int i = 0; i < std::ssize(kTelltales); ++i)
                                      painter.Icon(IconArea(i).Center(), kIconSide - 4.f, kTelltales[i].icon, kWhite);
                              });
    });
}

MeshPtr AtlasPanel(Rect area, Vec2 size) {
    MeshBuilder mesh;
    // Turns pixels into shares of the atlas. The cluster's rows 320 to 512 become 0.625 to 1.
    mesh.pen.uv = Rect::Between(area.Min() / kAtlasSide, area.Max() / kAtlasSide);
    mesh.Panel(kZero, size);
    return mesh.Build();
}

template <class Drawn, class... Args>
Drawn& AddCloseUp(SceneObject& object, Args&&... args) {
    Drawn& renderer = object.Add<Drawn>(std::forward<Args>(args)...);
    renderer.shadows = ShadowCasting::Off;
    renderer.maxDistance = kSeenWithin;
    return renderer;
}

// Takes pixels from the middle of the cluster, as the tables give them. The 3 mm lift keeps
// needles and icons from flickering against the panel.
Vec3 OnCluster(Vec2 pixels) {
    return {pixels * kMetresPerPixel, -0.003f};
}

VehicleDashboard::Pointer AddNeedle(SceneObject& cluster, const char* name, const Dial& dial) {
    const MeshPtr mesh = Assets::Shared<Mesh>("vehicles/needle", [] {
        MeshBuilder needle;
        // Drawn pointing straight up, in units of the dial's radius, with a short tail behind the
        // pivot. All needles share this mesh and get their length from the scale.
        needle.Quad({-0.05f, -0.18f, 0.f}, {-0.012f, 0.88f, 0.f}, {0.012f, 0.88f, 0.f}, {0.05f, -0.18f, 0.f});
        return needle.Build();
    });
    const MaterialPtr material = Assets::Shared<Material>("vehicles/needle", [] { return Material::Unlit(kWarning); });
    SceneObject& needle = cluster.AddChild(name, OnCluster(dial.center), Euler(0, 0, dial.sweep));
    needle.transform().SetLocalScale(Vec3(dial.radius * kMetresPerPixel));
    AddCloseUp<MeshRenderer>(needle, mesh, material);
    // Rotation about z runs against the painted angles, so zero lies at +sweep and the maximum at
    // -sweep. Half of 240 km/h comes to 0 degrees, right on the tick for 120.
    return {needle.transform(), dial.sweep, -dial.sweep, dial.maxValue};
}

void AddTelltales(SceneObject& cluster, Icons& icons) {
    const MaterialPtr material = Assets::Shared<Material>("vehicles/telltale", [] {
        MaterialPtr unlit = Material::Unlit(kWhite, Blend::Alpha);
        unlit->SetTexture("_MainTex", Atlas());
        return unlit;
    });
    for (int i = 0; i < std::ssize(kTelltales); ++i) {
        const Telltale& telltale = kTelltales[i];
        SceneObject& icon = cluster.AddChild(telltale.icon, OnCluster(telltale.center));
        // The icons are painted white so that the tint alone gives each its colour, and all can
        // share one material.
        AddCloseUp<MeshRenderer>(icon, AtlasPanel(IconArea(i), Vec2(0.019f)), material).tint = telltale.color;
        // Dark until the dashboard switches it on.
        icon.SetActive(false);
        icons.*telltale.slot = icon;
    }
}

}  // namespace

const MaterialPtr& InstrumentMaterial() {
    // Built once and shared by all cars, so a change to it shows in every cockpit.
    static const MaterialPtr material = [] {
        MaterialPtr dials = Material::Lit();
        dials->name = "CarInstruments";
        dials->SetTexture("_MainTex", Atlas());
        dials->SetTexture("_EmissionMap", Atlas());
        dials->SetColor("_EmissionColor", kWhite.Shaded(0.8f));
        // Faintly backlit even by day, as the cabin lies in the roof's shadow.
        dials->SetFloat("_Glow", 0.6f);
        return dials;
    }();
    return material;
}

void AddInstruments(SceneObject& car, const Pose& clusterPose, const Pose& screenPose) {
    const auto addDisplay = [&](const char* name, const Pose& pose, Rect area, Vec2 size) -> SceneObject& {
        const MeshPtr panel = AtlasPanel(area, size);
        // AtlasPanel builds a new mesh on each call, so writing to it here touches no other panel.
        for (Vec4& extras : panel->extras) extras.y = 1.f;
        SceneObject& display = car.AddChild(name, pose.position, pose.rotation);
        AddCloseUp<MeshRenderer>(display, panel, InstrumentMaterial());
        return display;
    };
    addDisplay("Screen", screenPose, kScreenArea, kScreenSize);
    SceneObject& cluster = addDisplay("Dashboard", clusterPose, kClusterArea, kClusterSize);

    auto& dashboard = cluster.Add<VehicleDashboard>();
    dashboard.rpm = AddNeedle(cluster, "RevNeedle", kRevs);
    dashboard.speed = AddNeedle(cluster, "SpeedNeedle", kSpeed);
    dashboard.gas = AddNeedle(cluster, "FuelNeedle", kFuel);
    // Only the digits are an object. The "km/h" below them is part of the painted atlas.
    dashboard.speedText = AddCloseUp<WorldText>(cluster.AddChild("Speed", OnCluster({0, 28})), "0", 0.03f);
    AddTelltales(cluster, dashboard.icons);
}

}  // namespace content
