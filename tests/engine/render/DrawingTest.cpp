/*
 * Renders small scenes offscreen and checks pixels, draw counts and shader counts. The Drawing
 * fixture sets up a tagged main camera, a sun and grey ground; a test adds things with Place or
 * Box, and SeenAt draws a frame and reads the pixel where a world point lands. Each look at the
 * picture is therefore a new frame, which can update caches and counters. Graphics::LastFrame
 * describes the latest frame, so its numbers are read right after the frame they belong to.
 */
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshTools.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostVolume.h"
#include "engine/render/Quality.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gpu/Device.h"
#include "support/Play.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

float Brightness(Color color) {
    return (color.r + color.g + color.b) / 3.f;
}

// Compares the direction of two colours as vectors, not their strength, so a shaded red is still
// red. (0.5, 0.1, 0.1) lies 16 degrees from kRed and passes, (0.5, 0.2, 0.2) lies 29 degrees off
// and does not. Below a length of 0.2 the hue means too little, so near-black never matches.
testing::AssertionResult Mostly(Color seen, Color wanted) {
    const Vec3 have(seen.r, seen.g, seen.b), want(wanted.r, wanted.g, wanted.b);
    if (Length(have) > 0.2f && Angle(have, want) < 25.f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "saw #" << seen.ToHtmlRgb();
}

// Moves the object before the component is added, so that T finds its place already set. The
// object stays in the scene after the return, which is what keeps the reference usable.
template <class T, class... Args>
T& Place(Vec3 position, Args&&... args) {
    SceneObject& object = SceneObject::Create("thing");
    object.transform().SetPosition(position);
    return object.Add<T>(std::forward<Args>(args)...);
}

/// Grey ground, seen from above and behind the origin, under a sun that shines towards +x.
struct Drawing : testing::Test {
    // Camera, sun and ground have member initialisers, so they exist before this body opens the
    // window. Post-processing starts switched off, which keeps colours as the materials give them;
    // tests that want it turn it on.
    Drawing() {
        Window::Open({.size = {320, 180}, .offscreen = true});
        camera.object().SetTag(Camera::kMainTag);
        camera.transform().LookAt({0, 3, 0});
        camera.renderPostProcessing = false;
        sun.type = LightType::Directional;
        sun.transform().SetEulerAngles({45, 90, 0});
        ground.transform().SetLocalScale({60, 1, 60});
    }

    // Draws a whole new frame at each call and returns whatever is foremost at the pixel the point
    // projects to, which need not be the thing at that point. The point has to be in view.
    Color SeenAt(Vec3 point) const {
        const Vec3 pixel = camera.WorldToScreenPoint(point);
        return Graphics::Capture().Get(int(pixel.x), int(pixel.y));
    }
    // The comma sets the order: the capture draws the frame first, then its counter is read.
    int DrawCalls() const { return Graphics::Capture(), Graphics::LastFrame().drawCalls; }
    static MeshRenderer& Box(Vec3 at, MaterialPtr material) {
        return Place<MeshRenderer>(at, MeshTools::Cube(), material);
    }

    Camera& camera = Place<Camera>({0, 6, -10});
    Light& sun = Place<Light>(kZero);
    // One unit thick and centred at -0.5, so its top is at height 0 and world points with y = 0
    // lie on it.
    MeshRenderer& ground = Box({0, -0.5f, 0}, Material::Lit(Color::Hex(0x808080)));
};

TEST_F(Drawing, ARedBoxAtPlusXIsOnTheRightLitAndCastsItsShadow) {
    // The sun falls at 45 degrees towards +x, so a thing at height 2 shades the ground 2 further
    // right: the box at x = 3 darkens x = 5.
    const float bare = Brightness(SeenAt({5, 0, 0}));
    Box({3, 2, 0}, Material::Lit(kRed.Shaded(0.7f)));
    EXPECT_GT(camera.WorldToScreenPoint({3, 2, 0}).x, 190.f);
    EXPECT_TRUE(Mostly(SeenAt({3, 2, -0.5f}), kRed));
    EXPECT_GT(SeenAt({2.5f, 2, 0}).r, SeenAt({3, 2, -0.5f}).r + 0.1f) << "the side to the sun is the brighter one";
    EXPECT_NEAR(Brightness(SeenAt({5, 0, 0})), bare, 0.01f);

    for (LightShadows kind : {LightShadows::Hard, LightShadows::Soft}) {
        sun.shadows = kind;
        EXPECT_LT(Brightness(SeenAt({5, 0, 0})), bare * 0.75f);
        EXPECT_NEAR(Brightness(SeenAt({1, 0, -1})), bare, 0.02f) << "the ground must not shade itself";
    }
    camera.renderShadows = false;
    EXPECT_NEAR(Brightness(SeenAt({5, 0, 0})), bare, 0.01f);
}

// Without a shadow map a matte surface is lit at its vertices, with one at each pixel: where no shadow falls, the two
// must not tell apart, even on a turned and unevenly scaled box and on ground far enough off to be hazy.
TEST_F(Drawing, MatteFacesLookTheSameLitAtTheirCornersOrAtEachPixel) {
    camera.farClip = 60.f;
    Transform& box = Box({1, 1.5f, 2}, Material::Lit(kRed.Shaded(0.7f))).transform();
    box.SetLocalScale({3, 1, 0.5f});
    box.SetEulerAngles({20, 30, 0});
    const Vec3 far(-6, 0, 50);
    const Image lit = Graphics::Capture();
    sun.shadows = LightShadows::Hard;
    const Image shadowed = Graphics::Capture();

    int onTheBox = 0;
    for (int y = 0; y < lit.height; ++y)
        for (int x = 0; x < lit.width; ++x) {
            const Color a = lit.Get(x, y), b = shadowed.Get(x, y);
            // Only the red box is compared here; pixels whose red does not stand clear of their
            // green, such as those of the grey ground, are passed over.
            if (a.r < a.g + 0.2f) continue;
            ++onTheBox;
            ASSERT_NEAR(a.r, b.r, 0.03f) << x << "," << y;
            ASSERT_NEAR(a.g, b.g, 0.03f) << x << "," << y;
        }
    EXPECT_GT(onTheBox, 400);
    const auto at = [this](const Image& image, Vec3 point) {
        const Vec3 pixel = camera.WorldToScreenPoint(point);
        return image.Get(int(pixel.x), int(pixel.y));
    };
    const Color hazy = at(lit, far), clear = at(lit, {-2, 0, 0});
    EXPECT_GT(std::abs(Brightness(hazy) - Brightness(clear)), 0.05f) << "the far ground is in the haze";
    const Color sharp = at(shadowed, far);
    EXPECT_NEAR(hazy.r, sharp.r, 0.02f);
    EXPECT_NEAR(hazy.g, sharp.g, 0.02f);
    EXPECT_NEAR(hazy.b, sharp.b, 0.02f);
}

TEST_F(Drawing, TheShadowsOfStillThingsAreKeptAndFollowWhatMovesOrGoes) {
    sun.shadows = LightShadows::Hard;
    const float bare = Brightness(SeenAt({5, 0, 0}));
    MeshRenderer& box = Box({3, 2, 0}, Material::Lit(kRed.Shaded(0.7f)));
    MeshRenderer& car = Box({0, 0.5f, 6}, Material::Lit(kBlue));
    auto mesh = std::make_shared<Mesh>(*MeshTools::Cube());
    // The cube has 24 vertices, four for each of its six faces, and all of them hang on bone 0.
    mesh->influences.resize(24, {.bones = {0, 0, 0, 0}});
    mesh->bindPoses = {Mat4(1.f)};
    auto& skin = Place<SkinnedMeshRenderer>({-8, 0, 10}, mesh, Material::Lit(kGreen));
    skin.bones = {SceneObject::Create("bone").transform()};
    const auto shadowCalls = [this] { return Graphics::Capture(), Graphics::LastFrame().shadowDrawCalls; };
    // Forty frames give the still box time to settle into the kept shadows, while the car and the
    // bone change place in each one.
    for (int frame = 0; frame < 40; ++frame) {
        car.transform().SetPosition({-4.f + 0.1f * float(frame), 0.5f, 6});
        skin.bones[0]->SetPosition({-8, 1.f + 0.01f * float(frame), 10});
        shadowCalls();
    }
    EXPECT_EQ(shadowCalls(), 2) << "only the moving box and the skin whose bone moves are drawn again";
    EXPECT_LT(Brightness(SeenAt({5, 0, 0})), bare * 0.75f);
    // The car stopped at x = -0.1, so its right side is at 0.4 and its shadow runs from there to
    // 1.4; 0.9 is the middle.
    EXPECT_LT(Brightness(SeenAt({0.9f, 0, 6})), bare * 0.75f) << "the moving box casts where it is now";

    // The first frame after the sun's jump is drawn straight into the frame's map, the next through the still one.
    for (float heading : {-90.f, 90.f}) {
        sun.transform().SetEulerAngles({45, heading, 0});
        for (int frame = 0; frame < 2; ++frame) {
            Graphics::Capture();
            // With the heading at -90 the sun shines towards -x, and the box at x = 3 shades x = 1
            // instead of 5. Comparing the two booleans here and below checks that the shadow is at
            // its new place and gone from the old one.
            EXPECT_EQ(Brightness(SeenAt({1, 0, 0})) < bare * 0.75f, heading < 0.f) << heading << " " << frame;
            EXPECT_EQ(Brightness(SeenAt({5, 0, 0})) < bare * 0.75f, heading > 0.f) << heading << " " << frame;
        }
    }

    // Moving a thing that had been still has to take its old shadow out of the kept ones too; the
    // new shadow falls at -3 + 2 = -1.
    box.transform().SetPosition({-3, 2, 0});
    Graphics::Capture();
    EXPECT_NEAR(Brightness(SeenAt({5, 0, 0})), bare, 0.02f) << "no shadow is left where the box stood";
    EXPECT_LT(Brightness(SeenAt({-1, 0, 0})), bare * 0.75f);

    box.SetEnabled(false);
    Graphics::Capture();
    EXPECT_NEAR(Brightness(SeenAt({-1, 0, 0})), bare, 0.02f);
}

TEST_F(Drawing, EqualThingsShareACallAndWhatIsOutOfViewCostsNone) {
    const int before = DrawCalls(), triangles = Graphics::LastFrame().triangles;
    const MaterialPtr shared = Material::Unlit();
    Box({-2, 1, 0}, shared).tint = kGreen;
    Box({2, 1, 0}, shared).tint = kBlue;
    Box({0, 1, -40}, Material::Lit());
    // The camera is about 11.2 away, beyond the limit of 5. The box before this one is behind the
    // camera, and the one after it is on a layer the mask leaves out.
    Box({0, 1, 0}, Material::Lit()).maxDistance = 5.f;
    Box({0, 1, 0}, Material::Lit()).object().SetLayer(5);
    camera.cullingMask = ~MaskOf(5);
    EXPECT_EQ(DrawCalls(), before + 1);
    // Two cubes of 12 triangles each, drawn in one call although their tints differ.
    EXPECT_EQ(Graphics::LastFrame().triangles, triangles + 24);
    EXPECT_TRUE(Mostly(SeenAt({-2, 1, 0}), kGreen));
    EXPECT_TRUE(Mostly(SeenAt({2, 1, 0}), kBlue));
}

TEST_F(Drawing, OverridesKeywordsAndEditsShowOnlyWhereTheyWereMade) {
    const MaterialPtr shared = Material::Lit(kBlack);
    shared->SetColor("_EmissionColor", kRed);
    shared->keywords.Set("_EMISSION");
    shared->keywords.Set("_NIGHT_ONLY");
    MeshRenderer& left = Box({-2, 1, 0}, shared);
    Box({2, 1, 0}, shared).overrides.SetColor("_EmissionColor", kGreen);
    // _NIGHT_ONLY holds the emission back until the night keyword is set globally, so the black
    // box stays dark.
    EXPECT_LT(Brightness(SeenAt({-2, 1, 0})), 0.05f);

    Shaders::GlobalKeywords().Set("_ENVIRONMENT_NIGHT");
    EXPECT_TRUE(Mostly(SeenAt({-2, 1, 0}), kRed));
    EXPECT_TRUE(Mostly(SeenAt({2, 1, 0}), kGreen));

    // OwnMesh gives the left renderer a mesh of its own; editing the shared one would lift the
    // right box as well. Changed then announces the edit, which plain writes to positions cannot
    // do.
    for (Vec3& position : left.OwnMesh().positions) position.y += 3.f;
    left.mesh->Changed();
    EXPECT_TRUE(Mostly(SeenAt({-2, 4, 0}), kRed));
    EXPECT_TRUE(Mostly(SeenAt({2, 1, 0}), kGreen));
}

TEST_F(Drawing, BatchingAndLevelsOfDetailKeepThePicture) {
    SceneObject& street = SceneObject::Create("street");
    const MaterialPtr shared = Material::Lit();
    MeshRenderer& mirrored = street.AddChild("box", {-2, 1, 0}).Add<MeshRenderer>(MeshTools::Cube(), shared);
    // A mirrored scale turns the winding of the triangles round, so the batch has to allow for it
    // or the box would show its inside.
    mirrored.transform().SetLocalScale({-1, 1, 1});
    mirrored.tint = kRed.Shaded(0.6f);
    street.AddChild("ball", {-4, 1, 0}).Add<MeshRenderer>(MeshTools::Sphere(), shared).tint = kBlue;
    const Color face = SeenAt({-2, 1, -0.5f});
    const int separate = DrawCalls();
    MeshTools::BatchStatic(street);
    // Box and ball share a material but not a mesh, hence two calls before and one after; their
    // tints have to survive the merge.
    EXPECT_EQ(DrawCalls(), separate - 1);
    EXPECT_NEAR(SeenAt({-2, 1, -0.5f}).r, face.r, 0.01f);
    EXPECT_TRUE(Mostly(SeenAt({-4, 1, 0}), kBlue));

    LodGroup& group = Place<LodGroup>({2, 1, 0});
    group.AddLevel(15.f, {Box({2, 1, 0}, Material::Unlit(kGreen))});
    group.AddLevel(30.f, {Box({2, 1, 0}, Material::Unlit(kBlue))});
    // The camera is 11.4 from the group, under the first limit of 15. From z = -20 it is 20.7
    // away, which falls in the second level, up to 30.
    EXPECT_TRUE(Mostly(SeenAt({2, 1, 0}), kGreen));
    camera.transform().SetPosition({0, 6, -20});
    EXPECT_TRUE(Mostly(SeenAt({2, 1, 0}), kBlue));
}

TEST_F(Drawing, TwoSidedThingsShowTheirBacksButNeverOverTheirFronts) {
    const MaterialPtr oneSided = Material::Unlit(kRed), twoSided = Material::Unlit(kGreen);
    twoSided->cull = Cull::None;
    const auto quad = [](float yaw, float mirror, MaterialPtr material) -> MeshRenderer& {
        MeshRenderer& shown = Place<MeshRenderer>({0, 1.5f, 0}, MeshTools::Quad(), std::move(material));
        shown.transform().SetLocalEulerAngles({0, yaw, 0});
        shown.transform().SetLocalScale({2 * mirror, 2, 1});
        return shown;
    };
    std::vector<bool> shown;
    for (float yaw : {0.f, 180.f}) {
        MeshRenderer& red = quad(yaw, 1.f, oneSided);
        shown.push_back(Mostly(SeenAt({0, 1.5f, 0}), kRed));
        red.SetEnabled(false);
    }
    EXPECT_NE(shown[0], shown[1]) << "one side only";
    // A mirrored scale swaps front and back just as a half turn does, so all four combinations are
    // tried.
    for (float yaw : {0.f, 180.f})
        for (float mirror : {1.f, -1.f}) {
            MeshRenderer& green = quad(yaw, mirror, twoSided);
            EXPECT_TRUE(Mostly(SeenAt({0, 1.5f, 0}), kGreen)) << yaw << " degrees, mirrored " << (mirror < 0);
            green.SetEnabled(false);
        }

    // The inside of a lit box is shaded as if the light came the other way: it must stay behind the outside.
    const Vec3 face(2.5f, 1, 0);
    const Color bare = SeenAt(face);
    MeshRenderer& plain = Box({3, 1, 0}, Material::Lit(kRed.Shaded(0.7f)));
    const Color outside = SeenAt(face);
    ASSERT_FALSE(Mostly(bare, kRed));
    plain.SetEnabled(false);
    const MaterialPtr lining = Material::Lit(kRed.Shaded(0.7f));
    lining->cull = Cull::None;
    Box({3, 1, 0}, lining);
    const Color seen = SeenAt(face);
    EXPECT_NEAR(seen.r, outside.r, 0.01f);
    EXPECT_NEAR(seen.g, outside.g, 0.01f);
}

TEST_F(Drawing, ASkinFollowsItsBonesEvenWhenOneIsScaledToNothing) {
    auto mesh = std::make_shared<Mesh>(*MeshTools::Cube());
    MeshTools::Append(*mesh, *MeshTools::Cube(), Mat4(1.f));
    // The first 24 vertices keep the default influence, bone 0; the second resize fills only the
    // new 24, which follow bone 1.
    mesh->influences.resize(24);
    mesh->influences.resize(48, {.bones = {1, 0, 0, 0}});
    mesh->bindPoses = {Mat4(1.f), Mat4(1.f)};
    // The object itself stands behind the camera at z = -50, so the skin shows only if it is
    // culled by where its bones put it.
    auto& skin = Place<SkinnedMeshRenderer>({0, 0, -50}, mesh, Material::Lit(kGreen));
    skin.bones = {SceneObject::Create("a").transform(), SceneObject::Create("b").transform()};
    skin.bones[0]->SetPosition({-2, 1, 0});
    skin.bones[1]->SetPosition({2, 1, 0});
    EXPECT_TRUE(Mostly(SeenAt({2, 1, 0}), kGreen));

    // A zero scale folds the second cube into a point and has no inverse; the first cube must come
    // through unharmed.
    skin.bones[1]->SetLocalScale(kZero);
    EXPECT_FALSE(Mostly(SeenAt({2, 1, 0}), kGreen));
    EXPECT_TRUE(Mostly(SeenAt({-2, 1, 0}), kGreen));
}

TEST_F(Drawing, EveryKindOfLampLightsOnlyWhatItReaches) {
    // With sun and ambient light gone, the green that is measured can come only from the lamp.
    sun.intensity = 0.f;
    Environment::Settings& air = Place<Environment>(kZero).settings;
    air.ambientSky = air.ambientGround = kBlack;
    Light& lamp = Place<Light>({-4, 2, 0});
    lamp.transform().LookAt({-4, 0, 0}, kForward);
    lamp.range = 6.f;
    lamp.intensity = 2.f;
    lamp.color = kGreen;
    for (LightType type : {LightType::Point, LightType::Spot, LightType::Pool}) {
        lamp.type = type;
        EXPECT_TRUE(Mostly(SeenAt({-4, 0, 0}), kGreen)) << int(type);
        // This point is 9.2 from the lamp, beyond its range of 6.
        EXPECT_LT(SeenAt({5, 0, 0}).g, 0.02f) << int(type);
        // Only 3.2 from the lamp but 51 degrees off its axis: within reach of the point and pool
        // lights, outside the cone of the spot.
        EXPECT_EQ(SeenAt({-1.5f, 0, 0}).g > 0.05f, type != LightType::Spot) << int(type);
    }
    lamp.SetEnabled(false);
    EXPECT_LT(SeenAt({-4, 0, 0}).g, 0.02f);
}

TEST_F(Drawing, GlassIsBlendedBackToFrontAndHazeClosesAtTheFarClip) {
    const Ray sight = camera.ScreenPointToRay({160, 60});
    // The near pane is made first, so drawing in order of creation would put the far one on top.
    Box(sight.At(4), Material::Unlit(kRed.WithAlpha(0.75f), Blend::Alpha));
    Box(sight.At(7), Material::Unlit(kBlue.WithAlpha(0.75f), Blend::Alpha));
    const Color through = SeenAt(sight.At(4));
    EXPECT_GT(through.r, 0.7f);
    // A quarter of the blue pane's colour passes the red one: 0.25 * 0.75 = 0.19. With 0.0625 of
    // the ground behind both, that makes about 0.22.
    EXPECT_NEAR(through.b, 0.22f, 0.06f);

    camera.farClip = 200.f;
    // This lies 198 in front of the camera, just inside the far clip, where the haze has almost
    // become the sky; a black box there has to vanish into it.
    const Vec3 far(0, 10, 188);
    const Color sky = SeenAt(far);
    Box(far, Material::Unlit(kBlack)).transform().SetLocalScale({20, 20, 1});
    EXPECT_NEAR(SeenAt(far).g, sky.g, 0.04f);
    camera.haze = false;
    EXPECT_LT(SeenAt(far).g, 0.02f);
}

TEST_F(Drawing, ACameraFromAboveDrawsSpritesAndLinesIntoItsTextureWithNorthUp) {
    Camera& map = Place<Camera>({0, 100, 0});
    map.transform().SetEulerAngles({90, 0, 0});
    map.orthographic = true;
    // The size is half the height, so 64 units fill 64 pixels and a world point lands on pixel (x
    // + 32, z + 32): the sprite's centre at x = 16 is at (48, 32).
    map.orthographicSize = 32.f;
    map.background = Background::Color;
    map.cullingMask = MaskOf(5);
    map.targetTexture = std::make_shared<RenderTexture>(Int2(64));

    Image halves(1, 2, kRed);
    // Row 1 is the upper one, so green ends up to the north: the sprite covers rows 22 to 42, and
    // row 37 is in its upper half.
    halves.Set(0, 1, kGreen);
    auto& sprite =
        Place<SpriteRenderer>({16, 50, 0}, std::make_shared<Texture>(halves, Sampling{.filter = Filter::Nearest}));
    sprite.transform().SetEulerAngles({90, 0, 0});
    sprite.size = {10, 20};
    auto& line = Place<LineRenderer>(kZero);
    line.points = {{-20, 60, -20}, {-20, 60, 20}, {0, 60, 20}};
    line.width = 4.f;
    line.tint = kBlue;
    sprite.object().SetLayer(5);
    line.object().SetLayer(5);

    const Image picture = Graphics::Capture(map);
    EXPECT_TRUE(Mostly(picture.Get(48, 37), kGreen));
    EXPECT_TRUE(Mostly(picture.Get(48, 27), kRed));
    EXPECT_TRUE(Mostly(picture.Get(12, 32), kBlue));
    EXPECT_TRUE(Mostly(picture.Get(22, 52), kBlue));
    EXPECT_EQ(picture.Get(32, 32), kBlack);
}

TEST_F(Drawing, ParticlesTrailsAndGizmosShowAndGoAgain) {
    const float bare = Brightness(SeenAt({0, 0, -2}));
    auto& puffs = Place<ParticleSystem>(kZero);
    puffs.settings.colorOverLife = {};
    // Five frames of 0.1 s carry it 3 units, from x = -3 to 0, halfway through its life.
    puffs.Emit({.position = Vec3(-3, 2, 0), .velocity = kRight * 6.f, .size = 2.f, .lifetime = 1.f, .color = kRed});
    auto& skid = Place<TrailRenderer>({-4, 0, -2});
    skid.width = skid.time = 1.f;
    Gizmos::SetEnabled(true);
    // The line runs 3 below the top of the ground, so it is seen only because gizmos show through
    // what covers them.
    Gizmos::OnDraw.Connect(skid, [] { Gizmos::Line({-5, -3, 5}, {5, -3, 5}, kGreen); });
    for (int i = 0; i < 5; ++i) {
        test::PlayFrames(1, 0.1f);
        skid.transform().SetPosition(skid.transform().Position() + kRight * 2.f);
    }
    EXPECT_TRUE(Mostly(SeenAt({0, 2, 0}), kRed));
    EXPECT_LT(Brightness(SeenAt({0, 0, -2})), bare * 0.7f);
    EXPECT_TRUE(Mostly(SeenAt({3, -3, 5}), kGreen));

    Gizmos::OnDraw.Clear();
    // These 1.2 s outlast both the particle's life and the trail's time of 1 s.
    test::PlayFrames(12, 0.1f);
    EXPECT_TRUE(puffs.Particles().empty());
    EXPECT_NEAR(Brightness(SeenAt({0, 0, -2})), bare, 0.01f);
    EXPECT_FALSE(Mostly(SeenAt({3, -3, 5}), kGreen));
}

TEST_F(Drawing, TerrainShowsItsLayersAndSpendsNoTrianglesOnLevelGround) {
    ground.SetEnabled(false);
    // Seventeen points a side make 16 cells of one unit. The two weight cells hold one share for
    // each layer, so (1, 0) paints the left half red and (0, 1) the right half green.
    auto data = std::make_shared<TerrainData>(TerrainData{.size = {16, 1, 16},
                                                          .heightGrid = Int2(17),
                                                          .heights = std::vector(17 * 17, 0.f),
                                                          .layers = {{kRed}, {kGreen}},
                                                          .weightGrid = {2, 1},
                                                          .weights = {1, 0, 0, 1}});
    data->heights[8 * 17 + 8] = 2.f;
    Place<Terrain>({-8, 0, -8}, data);
    EXPECT_TRUE(Mostly(SeenAt({-5, 0, 0}), kRed));
    EXPECT_TRUE(Mostly(SeenAt({5, 0, 0}), kGreen));
    // A full grid would take 16 * 16 * 2 = 512 triangles; only the cells around the peak in the
    // middle need small ones.
    EXPECT_LT(data->BuildMesh()->TriangleCount(), 60);
    EXPECT_FLOAT_EQ(data->BuildMesh()->bounds.max.y, 2.f);
    EXPECT_FLOAT_EQ(data->HeightAt(8.5f, 8.f), 1.f);
}

TEST_F(Drawing, WhatIsOnlyDrawnLeavesMemoryOnceTheGraphicsCardHasIt) {
    ground.SetEnabled(false);
    camera.background = Background::Color;
    const auto red = std::make_shared<Texture>(Image(2, 2, kRed), Sampling{.filter = Filter::Nearest});
    const MaterialPtr redPaint = Material::Unlit();
    redPaint->SetTexture("_MainTex", red);
    Box({-2, 1, 0}, redPaint);

    // Mipmapped: its levels are made once, so new pixels go to a new object.
    const auto edited = std::make_shared<Texture>(Image(2, 2, kRed));
    // The colour does not change here; the call to Edit is what makes the texture one that keeps
    // its pixels.
    edited->Edit().Set(0, 0, kRed);
    const MaterialPtr editedPaint = Material::Unlit();
    editedPaint->SetTexture("_MainTex", edited);
    Box({2, 1, 0}, editedPaint);

    auto cube = std::make_shared<Mesh>(*MeshTools::Cube());
    cube->drawnOnly = true;
    const Bounds bounds = cube->bounds;
    Place<MeshRenderer>({0, 1, 3}, cube, Material::Unlit(kBlue));
    auto ball = std::make_shared<Mesh>(*MeshTools::Sphere());
    ball->drawnOnly = true;
    const int triangles = ball->TriangleCount();
    // Sends the mesh before anything draws it, which frees its vertices at once while its triangle
    // count stays known.
    Graphics::Upload(*ball);
    EXPECT_TRUE(ball->positions.empty()) << "sent before it is ever in view";
    EXPECT_EQ(ball->TriangleCount(), triangles);
    Place<MeshRenderer>({-2, 1, 4}, ball, Material::Unlit(kGreen));

    EXPECT_TRUE(Mostly(SeenAt({-2, 1, 0}), kRed));
    EXPECT_TRUE(red->Pixels().pixels.empty());
    EXPECT_EQ(red->Size(), Int2(2));
    EXPECT_THROW(red->Edit(), std::logic_error);
    EXPECT_TRUE(cube->positions.empty() && cube->indices.empty());
    EXPECT_EQ(cube->bounds.max, bounds.max);
    EXPECT_THROW(cube->Changed(), std::logic_error);

    // A texture that has been edited keeps its pixels for the next edit.
    for (Pixel& pixel : edited->Edit().pixels) pixel = ToPixel(kGreen);
    EXPECT_TRUE(Mostly(SeenAt({2, 1, 0}), kGreen));
    EXPECT_EQ(edited->Pixels().pixels.size(), 4u);
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_TRUE(Mostly(SeenAt({-2, 1, 0}), kRed));
        EXPECT_TRUE(Mostly(SeenAt({0, 1, 3}), kBlue));
        EXPECT_TRUE(Mostly(SeenAt({-2, 1, 4}), kGreen));
    }
}

TEST_F(Drawing, APictureThatIsPaintedWhenDrawnIsPaintedOnceAndOnlyIfSeen) {
    ground.SetEnabled(false);
    camera.background = Background::Color;
    int painted = 0;
    const auto paint = [&painted](Color color) {
        return [&painted, color] {
            ++painted;
            return Image(2, 2, color);
        };
    };
    const auto red = std::make_shared<Texture>(Int2(2), paint(kRed), Sampling{.filter = Filter::Nearest});
    const MaterialPtr redPaint = Material::Unlit();
    redPaint->SetTexture("_MainTex", red);
    Box({-2, 1, 0}, redPaint);
    const auto unseen = std::make_shared<Texture>(Int2(2), paint(kBlue));
    const MaterialPtr unseenPaint = Material::Unlit();
    unseenPaint->SetTexture("_MainTex", unseen);
    Box({0, 1, -30}, unseenPaint);
    // The size is given up front, so asking for it must not paint.
    EXPECT_EQ(red->Size(), Int2(2));
    EXPECT_EQ(painted, 0);

    for (int frame = 0; frame < 2; ++frame) EXPECT_TRUE(Mostly(SeenAt({-2, 1, 0}), kRed));
    EXPECT_EQ(painted, 1) << "the box behind the camera is never drawn";
    EXPECT_TRUE(red->Pixels().pixels.empty());

    // Editing paints it first; a painting of the wrong size is refused.
    const auto green = std::make_shared<Texture>(Int2(2), paint(kGreen));
    EXPECT_EQ(green->Edit().Get(1, 1), kGreen);
    EXPECT_EQ(painted, 2);
    const auto wrong = std::make_shared<Texture>(Int2(4, 2), paint(kGreen));
    EXPECT_THROW(wrong->Pixels(), std::logic_error);
}

TEST_F(Drawing, ANewSceneCompilesItsShadersAgain) {
    Box({0, 1, 0}, Material::Lit(kRed));
    // Worked out now, because SeenAt would later ask the camera of the scene that has been left.
    // The new camera has the same place and aim, so the pixel still fits.
    const Vec3 middle = camera.WorldToScreenPoint({0, 1, 0});
    EXPECT_TRUE(Mostly(SeenAt({0, 1, 0}), kRed));
    Scenes::Register("Again", [] {
        Camera& again = Place<Camera>({0, 6, -10});
        again.object().SetTag(Camera::kMainTag);
        again.transform().LookAt({0, 3, 0});
        again.renderPostProcessing = false;
        Place<Light>(kZero).type = LightType::Directional;
        Box({0, 1, 0}, Material::Lit(kRed));
    });
    Scenes::Load("Again");
    test::PlayFrames(1);
    EXPECT_TRUE(Mostly(Graphics::Capture().Get(int(middle.x), int(middle.y)), kRed));
}

TEST_F(Drawing, ShadersCompileAgainOnceTheCompilerIsLetGoAndWhenTheyAreForgotten) {
    Box({0, 1, 0}, Material::Lit(kRed));
    test::PlayFrames(1);
    // A variant first needed after the frame that let the compiler go.
    Box({-2, 1, 0}, Material::Lit(kGreen, 0.3f));
    test::PlayFrames(1);
    EXPECT_TRUE(Mostly(SeenAt({0, 1, 0}), kRed));
    EXPECT_TRUE(Mostly(SeenAt({-2, 1, 0}), kGreen));

    Graphics::ForgetShaders();
    test::PlayFrames(1);
    // The frame that links says so, and the next one, which links nothing, does not.
    EXPECT_GT(Graphics::LastFrame().programsLinked, 0);
    test::PlayFrames(1);
    EXPECT_EQ(Graphics::LastFrame().programsLinked, 0);
    EXPECT_TRUE(Mostly(SeenAt({0, 1, 0}), kRed));
    EXPECT_TRUE(Mostly(SeenAt({-2, 1, 0}), kGreen));
}

// After changed settings, what the next frame draws with is kept, and only what it leaves out goes.
TEST_F(Drawing, ForgettingTheUnusedShadersKeepsThoseTheNextFrameDrawsWith) {
    Box({0, 1, 0}, Material::Lit(kRed));
    MeshRenderer& glossy = Box({-2, 1, 0}, Material::Lit(kGreen, 0.3f));
    test::PlayFrames(1);
    const int variants = Graphics::ShaderVariants();

    glossy.object().SetActive(false);
    // Order counts: the glossy box is switched off before this call and the next frame, the one
    // that decides which variants are still in use.
    Graphics::ForgetUnusedShaders();
    test::PlayFrames(1);
    EXPECT_EQ(Graphics::LastFrame().programsLinked, 0);
    EXPECT_EQ(Graphics::ShaderVariants(), variants - 1);
    EXPECT_TRUE(Mostly(SeenAt({0, 1, 0}), kRed));

    glossy.object().SetActive(true);
    test::PlayFrames(1);
    EXPECT_GT(Graphics::LastFrame().programsLinked, 0) << "the one that went is compiled again";
    EXPECT_EQ(Graphics::ShaderVariants(), variants);
    EXPECT_TRUE(Mostly(SeenAt({-2, 1, 0}), kGreen));
}

TEST_F(Drawing, MapsLeftOutAndTheDaylightOfSmokeLinkNoVariantsOfTheirOwn) {
    const auto picture = [](Color color) {
        return std::make_shared<Texture>(Image(1, 1, color), Sampling{.filter = Filter::Nearest});
    };
    Box({-3, 1, 0}, Material::Unlit(kRed.WithAlpha(0.9f), Blend::Alpha));
    Box({1, 1, 0}, Material::Lit(kRed));
    test::PlayFrames(1);
    // Counted with one blended unlit box and one lit box, neither with a map. What follows adds
    // maps and daylight to the same two kinds, and the count must stay where it is.
    const int variants = Graphics::ShaderVariants();

    // Blended, but covering what is behind, which darkens at night.
    const MaterialPtr glass = Material::Unlit(kWhite, Blend::Alpha);
    glass->SetTexture("_MainTex", picture(kBlue));
    // Copied after the map is set, so smoke has the same picture; its own colour and daylight do
    // not reach glass.
    const MaterialPtr smoke = glass->Copy();
    smoke->SetFloat("_Daylight", 1.f);
    smoke->SetColor("_Color", Color(0.4f, 0.4f, 0.4f));  // dark enough not to clip by day
    const MaterialPtr painted = Material::Lit();
    painted->SetTexture("_MainTex", picture(kGreen));
    Box({-1, 1, 0}, glass);
    Box({3, 1, 0}, painted);
    Box({-1, 3, 0}, smoke);
    Box({1, 3, 0}, glass);
    // Each map is read where it is given, and white stands in where it is not.
    EXPECT_TRUE(Mostly(SeenAt({-3, 1, 0}), kRed));
    EXPECT_TRUE(Mostly(SeenAt({-1, 1, 0}), kBlue));
    EXPECT_TRUE(Mostly(SeenAt({1, 1, 0}), kRed));
    EXPECT_TRUE(Mostly(SeenAt({3, 1, 0}), kGreen));
    // The looks above have drawn the new boxes, so a variant that one of them needed would be
    // counted by now.
    EXPECT_EQ(Graphics::ShaderVariants(), variants);

    // Smoke darkens with the day, and glass does not.
    const Color smokeByDay = SeenAt({-1, 3, 0}), glassByDay = SeenAt({1, 3, 0});
    // Putting out the sun makes it night; smoke has to lose over a fifth of its brightness.
    sun.intensity = 0.f;
    EXPECT_LT(Brightness(SeenAt({-1, 3, 0})), 0.8f * Brightness(smokeByDay));
    EXPECT_NEAR(Brightness(SeenAt({1, 3, 0})), Brightness(glassByDay), 0.02f);
}

// Without post-processing at the screen's own size the UI is laid on the 3D picture before it goes to the screen.
TEST_F(Drawing, TheUiLiesOverTheFrameWhateverWayItTakesToTheScreen) {
    Box({0, 2, 0}, Material::Unlit(kRed));
    Place<PostVolume>(kZero);
    Graphics::SetOverlay([](Int2) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 8, 8);
        // Reads four floats from kBlue.r on, so Color must hold r, g, b and alpha in a row. The
        // scissor limits the clear to an 8 by 8 corner and is switched off again so that it does
        // not cut later drawing.
        glClearBufferfv(GL_COLOR, 0, &kBlue.r);
        glDisable(GL_SCISSOR_TEST);
    });
    const Vec3 box = camera.WorldToScreenPoint({0, 2, 0});
    for (const bool post : {false, true}) {
        camera.renderPostProcessing = post;
        const Image frame = Graphics::Capture();
        EXPECT_TRUE(Mostly(frame.Get(2, 2), kBlue)) << post;
        EXPECT_TRUE(Mostly(frame.Get(int(box.x), int(box.y)), kRed)) << post;
        EXPECT_TRUE(Mostly(Graphics::Capture(camera).Get(int(box.x), int(box.y)), kRed)) << post;
    }
    // The overlay is not tied to the fixture, and would otherwise go on being drawn into later
    // captures.
    Graphics::SetOverlay(nullptr);
}

TEST_F(Drawing, PostProcessingFollowsItsSwitchesAtAnyRenderScale) {
    camera.background = Background::Color;
    ground.SetEnabled(false);
    Box({3, 3, 0}, Material::Unlit(Color{2, 2, 2}));
    Box({-3, 3, 0}, Material::Unlit(Color{0.6f, 0.3f, 0.3f}));
    PostVolume& volume = Place<PostVolume>(kZero);
    // Half a unit beyond the edge of the box whose colour is above 1, on a black background, so
    // light at this point can come only from bloom.
    const Vec3 besideTheLamp(4.f, 3, 0);
    EXPECT_EQ(SeenAt(besideTheLamp).r, 0.f);
    const Color direct = SeenAt({-3, 3, 0});
    EXPECT_NEAR(direct.r, 0.6f, 0.02f) << "without post-processing, a colour comes out as it went in";
    EXPECT_NEAR(direct.g, 0.3f, 0.02f);

    camera.renderPostProcessing = true;
    const float bloom = SeenAt(besideTheLamp).r;
    EXPECT_GT(bloom, 0.03f);
    EXPECT_LT(SeenAt({-4.f, 3, 0}).r, 0.01f) << "only what shines blooms";
    // Off lets go of the pictures between passes, and on makes them anew.
    camera.renderPostProcessing = false;
    EXPECT_EQ(SeenAt(besideTheLamp).r, 0.f);
    camera.renderPostProcessing = true;
    EXPECT_NEAR(SeenAt(besideTheLamp).r, bloom, 0.01f);
    volume.bloom.active = false;
    EXPECT_LT(SeenAt(besideTheLamp).r, 0.01f);

    camera.allowHdr = true;
    Quality::SetRenderScale(0.5f);
    // Full desaturation makes the channels equal, so matching red and green show that the grading
    // ran; the box itself has 0.6 and 0.3.
    volume.colorAdjustments.saturation = {true, -100.f};
    // Graded from half floats where the device draws them fast, which a software renderer does not.
    const bool deviceHalfFloats = gl::device.floatTargets;
    for (const bool halfFloats : {false, true}) {
        gl::device.floatTargets = halfFloats;
        const Color grey = SeenAt({-3, 3, 0});
        EXPECT_NEAR(grey.r, 0.41f, 0.04f) << halfFloats;
        EXPECT_NEAR(grey.r, grey.g, 0.02f) << halfFloats;
        EXPECT_EQ(Graphics::Capture().width, 320);
    }
    gl::device.floatTargets = deviceHalfFloats;
    // Passes that were turned off, and let go of their pictures, make them anew when they come back on.
    Quality::SetLevel(2);
    volume.bloom.active = true;
    EXPECT_GT(SeenAt(besideTheLamp).r, 0.03f);
    Quality::SetLevel(0);
    volume.bloom.active = false;
    EXPECT_LT(SeenAt(besideTheLamp).r, 0.01f);
    Quality::SetLevel(2);
    volume.bloom.active = true;
    EXPECT_GT(SeenAt(besideTheLamp).r, 0.03f);
}

TEST_F(Drawing, MipmappedTexturesKeepTheirColourHoweverTheirLevelsAreRead) {
    camera.background = Background::Color;  // the sky binds a texture of its own
    ground.SetEnabled(false);
    const auto green = std::make_shared<Texture>(Image(64, 64, kGreen));
    // Both materials share one texture but read its levels in different ways, so what one sets for
    // reading must not stick for the other.
    const auto steep = Material::Unlit(), flat = Material::Unlit();
    steep->SetTexture("_MainTex", green);
    flat->SetTexture("_MainTex", green);
    flat->grazing = true;
    Box({-2, 1, 0}, steep);
    MeshRenderer& lying = Box({2, 1, 0}, flat);
    EXPECT_TRUE(Mostly(SeenAt({-2, 1, 0}), kGreen));
    EXPECT_TRUE(Mostly(SeenAt({2, 1, 0}), kGreen));

    // The pictures of post-processing have no levels, and go through the texture unit that the box used last.
    lying.SetEnabled(false);
    camera.renderPostProcessing = true;
    Place<PostVolume>(kZero).bloom.active = true;
    for (const float scale : {1.f, 0.5f}) {
        Quality::SetRenderScale(scale);
        EXPECT_TRUE(Mostly(SeenAt({-2, 1, 0}), kGreen)) << scale;
    }
}

}  // namespace
