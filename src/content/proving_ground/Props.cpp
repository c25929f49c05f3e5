/*
 * Turns filled mesh builders into scene objects and supplies the boards, wheels, mudguards and
 * lamps that the builders have in common. Most drawing ends in Show, which picks a material by
 * finish; colour travels with the mesh through the pen. Boards and lamps make materials of their
 * own, since their lettering or light colour differs from one to the next.
 */
#include "content/proving_ground/Props.h"

#include "art/paint/Painter.h"
#include "engine/core/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/lights/LightObject.h"

namespace content::proving_ground {

using namespace engine;
using namespace art;
using namespace Palette;

namespace {

constexpr float kGrainRepeat = 12.f;  ///< metres
constexpr float kBoardPixels = 64.f;  ///< of its height

// White, because one material serves objects of many colours. For paving, a pale grey texture with
// mottling and grain is painted once.
MaterialPtr MakeMaterial(Finish finish) {
    MaterialPtr material = Material::Lit(kWhite, finish == Finish::Object ? 0.01f : 0.f);
    material->decal = finish == Finish::Paint;
    if (finish == Finish::Paving) {
        Painter grain(256, 256, Color{0.9f, 0.9f, 0.9f});
        grain.Mottle(grain.Area(), 64.f, 0.05f);
        grain.Grain(grain.Area(), 0.08f);
        material->SetTexture("_MainTex", grain.ToTexture());
    }
    return material;
}

}  // namespace

MeshRenderer& Show(SceneObject& object, MeshBuilder& mesh, Finish finish) {
    // The key holds the finish's number, so objects with the same finish share a material.
    // Changing it through one renderer would change them all.
    const auto material = Assets::Shared<Material>(fmt::format("ProvingGround/{}", int(finish)),
                                                   [finish] { return MakeMaterial(finish); });
    const MeshPtr built = mesh.Build();
    if (finish == Finish::Paving) {
        built->uvs.clear();
        // Texture coordinates come from the position on the ground, so the grain runs on across
        // neighbouring slabs: 30 metres make 2.5 repeats.
        for (const Vec3& position : built->positions) built->uvs.push_back(Vec2(position.x, position.z) / kGrainRepeat);
    }
    auto& renderer = object.Add<MeshRenderer>(built, material);
    if (finish != Finish::Object) renderer.shadows = ShadowCasting::Off;
    return renderer;
}

SceneObject& AddSolid(SceneObject& parent, std::string name, MeshBuilder& mesh, Finish finish, int layer) {
    SceneObject& solid = parent.AddChild(std::move(name));
    solid.SetLayer(layer);
    // Show has to come first: it empties the builder, and the collider takes the built mesh from
    // the renderer it returns.
    solid.Add<MeshCollider>(Show(solid, mesh, finish).mesh);
    return solid;
}

void Slab(MeshBuilder& mesh, Rect area, float height) {
    const Vec2 low = area.Min(), high = area.Max();
    // The corners run clockwise seen from above, which makes the face look up.
    mesh.Quad({low.x, height, low.y}, {low.x, height, high.y}, {high.x, height, high.y}, {high.x, height, low.y});
}

void AddBoard(SceneObject& parent, Pose pose, Vec2 size, std::string_view text) {
    // The width follows the board's proportions, so letters aren't stretched: a 4 by 1 board gets
    // 256 by 64 pixels. The height must not be zero.
    Painter face(RoundToInt(kBoardPixels * size.x / size.y), int(kBoardPixels), kNavy);
    face.Box({0, 0, face.Area().width, 5}, kYellow);
    face.Text({10, 4, face.Area().width - 20, kBoardPixels - 4}, text,
              {.size = 42, .color = kChalk, .tracking = 0.04f});
    const MaterialPtr material = Material::Lit();
    material->SetTexture("_MainTex", face.ToTexture());

    SceneObject& board = parent.AddChild("Board", pose.position, pose.rotation);
    MeshBuilder mesh;
    mesh.Panel({0, 0, -0.07f}, size);
    board.AddChild("Face").Add<MeshRenderer>(mesh.Build(), material).shadows = ShadowCasting::Off;
    mesh.pen.color = kNavy;
    // The box is 0.14 deep, so its -z side would lie in the same plane as the lettered panel; it
    // is left out to keep the two from flickering.
    mesh.Box(kZero, {size, 0.14f}, MeshBuilder::kAll & ~MeshBuilder::kBack);
    Show(board, mesh);
}

void AddSign(SceneObject& parent, Vec3 position, float heading, std::string_view text) {
    SceneObject& sign = parent.AddChild("Sign", position, Euler(0, heading, 0));
    MeshBuilder posts;
    posts.pen.color = kSteel;
    // The posts stand 0.12 behind the board's middle, half its depth plus their own radius, so
    // they just touch its back.
    posts.Mirrored([&] { posts.Cylinder({1.5f, -0.1f, 0.12f}, 0.05f, 3.4f, 6); });
    Show(sign, posts);
    AddBoard(sign, {{0, 2.9f, 0}}, {4.f, 1.f}, text);
}

void DrawWheel(MeshBuilder& mesh, float radius, float width, float rimRadius, Color rim) {
    constexpr int kSides = 20, kSpokes = 5;
    const float half = width / 2;
    // Lathe and Cylinder work around y; this lays that axis along x. Below, y therefore means
    // across the wheel.
    const auto onItsSide = mesh.Push(kZero, Euler(0, 0, 90));
    mesh.pen.color = kRubber, mesh.pen.extras = kMatte;
    // From one rim edge over the tread to the other, widest at 55 % of the way out: for a 0.22 rim
    // and a 0.31 radius, at 0.27.
    mesh.Lathe({{rimRadius, -half * 0.8f},
                {Lerp(rimRadius, radius, 0.55f), -half},
                {radius - 0.012f, -half * 0.65f},
                {radius, 0},
                {radius - 0.012f, half * 0.65f},
                {Lerp(rimRadius, radius, 0.55f), half},
                {rimRadius, half * 0.8f}},
               kSides);
    mesh.pen.color = rim, mesh.pen.extras = kLacquer;
    // Runs the opposite way to the tyre's profile, so this surface faces the hub. It starts and
    // ends on the tyre's edges, which closes the ring.
    mesh.Lathe({{rimRadius, half * 0.8f},
                {rimRadius - 0.025f, half * 0.5f},
                {rimRadius - 0.025f, -half * 0.5f},
                {rimRadius, -half * 0.8f}},
               kSides);
    for (int spoke = 0; spoke < kSpokes; ++spoke)
        mesh.Beam(kZero, Euler(0, 360.f * float(spoke) / kSpokes, 0) * kForward * (rimRadius - 0.01f), 0.032f);
    mesh.pen.color = kSteel, mesh.pen.extras = kChrome;
    mesh.Cylinder({0, -half * 0.7f, 0}, rimRadius * 0.45f, half * 1.4f);
}

Outline Mudguard(Vec2 center, float radius, float from, float to) {
    constexpr int kSteps = 8;
    constexpr float kThickness = 0.015f;
    Outline outline;
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = Lerp(from, to, float(step) / kSteps) * kDegToRad;
        const Vec2 outwards(std::sin(angle), std::cos(angle));
        // Inner points go in at the front and outer ones at the back, so the 18 points form one
        // loop: back along the inside, then forward along the outside.
        outline.insert(outline.begin(), center + outwards * radius);
        outline.push_back(center + outwards * (radius + kThickness));
    }
    return outline;
}

void AddLamp(SceneObject& parent, Vec3 position, Vec3 size, Vantor::CarLightType type, Color color) {
    SceneObject& lens = parent.AddChild("Lamp", position);
    MeshBuilder mesh;
    // Rounding by 0.45 of the smallest side stays under half, the most a box can take.
    mesh.RoundedBox(kZero, size, std::min({size.x, size.y, size.z}) * 0.45f);
    lens.Add<MeshRenderer>(mesh.Build(), Material::Lit(color.Shaded(0.7f), 0.8f)).shadows = ShadowCasting::Off;

    auto& lamp = lens.Add<Vantor::LightObject>();
    lamp.CarLightType = type;
    lamp.OnLightMaterial = Material::Lit(color);
    lamp.OnLightMaterial->keywords.Set("_EMISSION");
    lamp.OnLightMaterial->SetColor("_EmissionColor", color.Shaded(1.6f));
}

}  // namespace content::proving_ground
