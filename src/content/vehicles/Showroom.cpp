#include "content/vehicles/Showroom.h"

#include "art/geometry/MeshBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "shell/settings/CameraObject.h"

namespace content {

using namespace engine;

namespace {

constexpr float kHallRadius = 12.5f, kHallHeight = 7.f, kStandRadius = 3.3f;
constexpr float kStandHeading = 230.f;  ///< degrees: the car shows its nose and its left side
constexpr Color kNight = Color::Hex(0x12161f), kGlow = Color::Hex(0xffb347), kWood = Color::Hex(0x9a6238);

/// Circles a point slowly, to and fro.
class SwayingView : public Component {
public:
    explicit SwayingView(Camera& camera) : camera(camera) {}

    Ref<Camera> camera;
    float fieldOfView = 27.f;  ///< degrees, on a wide screen
    Vec3 focus{0.f, 0.72f, 0.f};
    float distance = 9.6f;
    float pitch = 7.5f, sway = 7.f;  ///< degrees
    float aside = 6.f;               ///< degrees by which the view is turned to the left of the focus
    float period = 36.f;             ///< seconds of real time

private:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override {
        elapsed_ = Repeat(elapsed_ + Time::RealDelta(), period);
        const float yaw = sway * std::sin(2.f * kPi * elapsed_ / period);
        transform().SetPose(focus - Euler(pitch, yaw, 0) * kForward * distance, Euler(pitch - 1.f, yaw - aside, 0));
        // A squarer screen sees more above and below, rather than losing the sides.
        constexpr float kWideAspect = 16.f / 9.f;
        camera->fieldOfView = fieldOfView * std::max(1.f, kWideAspect / camera->Aspect());
    }

    float elapsed_ = 0.f;
};

/// Turns (radius, height) points about y, with a colour for each point.
void DrawShaded(art::MeshBuilder& mesh, const std::vector<Vec2>& profile, const std::vector<Color>& colors, int sides) {
    const art::MeshBuilder::Index first = mesh.VertexCount();
    mesh.Lathe(profile, sides);
    Mesh& drawn = mesh.Vertices();
    for (std::size_t i = first; i < drawn.positions.size(); ++i) {
        const Vec2 at{Length(Flat(drawn.positions[i])), drawn.positions[i].y};
        drawn.colors[i] =
            colors[std::ranges::min_element(profile, {}, [&](Vec2 point) { return Distance(point, at); }) -
                   profile.begin()];
    }
}

MeshPtr FloorMesh() {
    constexpr float kRim = kStandRadius + 0.05f;
    art::MeshBuilder mesh;
    DrawShaded(mesh, {{kStandRadius, 0.f}, {2.f, 0.f}, {0.f, 0.f}},
               {Color::Hex(0x41454e), Color::Hex(0x595d66), Color::Hex(0x62666e)}, 72);
    DrawShaded(
        mesh, {{kHallRadius, 0.f}, {kHallRadius - 2.f, 0.f}, {7.f, 0.f}, {kRim + 0.5f, 0.f}, {kRim, 0.f}},
        {Color::Hex(0x6a4a2c), Color::Hex(0x25252a), Color::Hex(0x1a1d24), Color::Hex(0x292b31), Color::Hex(0x604628)},
        72);
    mesh.pen.color = kGlow;
    mesh.pen.extras.y = 1.f;
    mesh.Lathe({{kRim, 0.f}, {kStandRadius, 0.f}}, 72);
    return mesh.Build();
}

/// A screen of wooden slats, lit from its foot, before a dark wall. Every few slats stands a strip of light.
MeshPtr WallMesh() {
    constexpr int kSlats = 220, kSlatsToALight = 11;
    art::MeshBuilder mesh;
    const float wall = kHallRadius + 0.3f;
    DrawShaded(mesh, {{wall, kHallHeight}, {wall, 1.2f}, {wall, -0.1f}},
               {kNight.Shaded(0.5f), kNight, kWood.Shaded(0.5f)}, 48);

    const std::pair<float, Color> bands[] = {
        {0.f, Lerp(kWood, kGlow, 0.45f)}, {0.5f, kWood.Shaded(0.72f)}, {1.7f, kWood.Shaded(0.34f)}, {4.f, kNight}};
    // Only the half of the hall that the camera can see.
    for (int slat = -kSlats / 4; slat <= kSlats / 4; ++slat) {
        const auto place = mesh.Push(kZero, Euler(0, 360.f * float(slat) / kSlats, 0));
        // None on the left, behind the menu.
        if (slat >= 0 && slat % kSlatsToALight == 0) {
            mesh.pen.color = Color::Hex(0xffe9c8);
            mesh.Panel({0.f, 2.1f, kHallRadius}, {0.05f, 3.4f});
            continue;
        }
        const int fromLight =
            slat < 0 ? -slat : std::min(slat % kSlatsToALight, kSlatsToALight - slat % kSlatsToALight);
        const float lit = 0.72f + 0.5f / float(fromLight);
        for (std::size_t band = 0; band < std::size(bands); ++band) {
            mesh.pen.color = bands[band].second.Shaded(lit);
            const art::MeshBuilder::Index left = mesh.Vertex({-0.125f, bands[band].first, kHallRadius}, kBack);
            mesh.Vertex({0.125f, bands[band].first, kHallRadius}, kBack);
            if (band > 0) mesh.Face(left - 2, left, left + 1, left - 1);
        }
    }
    return mesh.Build();
}

void AddLighting(SceneObject& hall) {
    // No sky is seen in here: these colours are what the paint mirrors.
    Environment::Settings& air = hall.Add<Environment>().settings;
    air.zenith = Color::Hex(0x8794ad);
    air.horizon = Color::Hex(0xf2e2cc);
    air.ground = Color::Hex(0x23242a);
    air.sunGlow = kBlack;
    air.ambientSky = Color::Hex(0x9aa0b0);
    air.ambientGround = Color::Hex(0x6a5c50);

    auto& key = hall.AddChild("KeyLight", kZero, Euler(46, -12, 0)).Add<Light>();
    key.type = LightType::Directional;
    key.color = Color::Hex(0xfff4e6);
    key.intensity = 0.95f;
    key.shadows = LightShadows::Soft;
}

}  // namespace

SceneObject& AddShowroomCamera(const ShowroomView& view, bool main) {
    SceneObject& object = SceneObject::Create("Main Camera");
    if (main) object.SetTag(Camera::kMainTag);
    auto& camera = object.Add<Camera>();
    camera.nearClip = 1.f;
    camera.background = Background::Color;
    camera.backgroundColor = view.background;
    camera.haze = false;
    camera.depth = view.depth;
    object.Add<KorvelStudios::CameraObject>();
    auto& sway = object.Add<SwayingView>(camera);
    sway.focus = view.focus;
    sway.distance = view.distance;
    return object;
}

Showroom BuildShowroom() {
    SceneObject& hall = SceneObject::Create("Showroom");
    hall.Add<BoxCollider>(Vec3(2.f * kHallRadius, 1.f, 2.f * kHallRadius), Vec3(0.f, -0.5f, 0.f));

    const MaterialPtr floor = Material::Lit(kWhite, 0.3f);
    floor->SetFloat("_Glow", 1.4f);
    floor->SetFloat("_NightGlow", 1.4f);
    hall.AddChild("Floor").Add<MeshRenderer>(FloorMesh(), floor).shadows = ShadowCasting::Off;
    hall.AddChild("Wall").Add<MeshRenderer>(WallMesh(), Material::Unlit()).shadows = ShadowCasting::Off;
    AddLighting(hall);
    return {hall.AddChild("Stand", {0.f, 0.03f, 0.f}, Euler(0, kStandHeading, 0)).transform(), AddShowroomCamera()};
}

}  // namespace content
