/*
 * Builds five small scenes that show the toolkit's components at work, and registers each under a
 * name. A builder sets up the sky, a floor and a camera or several, then adds objects that carry
 * the components and wires them to each other by assignment. In four of the scenes a canvas
 * follows, whose buttons or sliders drive the components. Click handlers run after the builder has
 * returned, so they must not refer to variables that ended with it.
 */
#include "content/developer/DeveloperScenes.h"

#include "art/geometry/MeshBuilder.h"
#include "art/sound/GameSounds.h"
#include "content/media/MusicScreens.h"
#include "content/shell/ShellScenes.h"
#include "content/sky/SkyBuilder.h"
#include "content/ui/Widget.h"
#include "content/vehicles/VehicleDesign.h"
#include "content/vehicles/VehicleTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/OnScreenControls.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "media_tools/cameras/CameraRigs.h"
#include "media_tools/debug/Glimra.h"
#include "media_tools/layout/AutoSizeLayout.h"
#include "media_tools/testbench/TestBench.h"
#include "media_tools/visual/VisualHelpers.h"
#include "shell/Layers.h"
#include "shell/flow/GameScene.h"
#include "shell/ui/UISlider.h"

using namespace engine;

namespace content {
namespace {

constexpr float kNoonHour = 12.f;

// Makes the main camera, which also carries the listener. The position has to be set before
// `LookAt`, which turns the object from where it stands.
void AddCamera(Vec3 at, Vec3 lookAt) {
    SceneObject& object = SceneObject::Create("Main Camera");
    object.SetTag(Camera::kMainTag);
    object.transform().SetPosition(at);
    object.transform().LookAt(lookAt);
    object.Add<Camera>();
    object.Add<AudioListener>();
}

// Makes an object whose mesh `shape` draws about the object's own origin; `at` then places it. It
// adds no collider, so whatever must be solid gets one from the caller through the returned
// reference.
SceneObject& AddShape(std::string name, Vec3 at, Color color, const std::function<void(art::MeshBuilder&)>& shape) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.transform().SetPosition(at);
    art::MeshBuilder mesh;
    shape(mesh);
    object.Add<MeshRenderer>(mesh.Build(), Material::Lit(color, 0.3f));
    return object;
}

/// A lit stage: sky, a floor of tiles and a camera.
void AddStage(Vec3 cameraAt, Vec3 lookAt) {
    AddSky(kNoonHour);
    AddShape("Floor", {}, Color(0.55f, 0.52f, 0.47f), [](art::MeshBuilder& mesh) {
        // The box is 0.1 thick about a middle of -0.05, so its top lies at height 0. This floor is
        // only drawn and has no collider.
        mesh.Box({0.f, -0.05f, 0.f}, {24.f, 0.1f, 24.f});
    });
    AddCamera(cameraAt, lookAt);
}

/// The toolkit's demo: a cube that the drawings are placed around, the chronometers' report in the log, and log lines
/// and gizmos on the editor platform.
void BuildDebugDrawing() {
    AddStage({0.f, 2.5f, -7.f}, {0.f, 1.f, 0.f});
    SceneObject& cube = AddShape("Demo cube", {2.5f, 0.5f, 0.f}, Color(0.95f, 0.62f, 0.2f),
                                 [](art::MeshBuilder& mesh) { mesh.Box({}, Vec3(1.f)); });
    auto& demo = SceneObject::Create("Glimra demo").Add<GlimraNS::Demo>();
    demo.go = cube;
    demo.pitch = 15.f;
}

// The layouts

constexpr Vec2 kLayoutCell{256.f, 216.f};

struct Arrangement {
    const char* name;
    AutoSizeLayout::States state;
};

// In the grid of three columns the six entries take two rows. Each name serves both as the cell's
// name and as its caption.
constexpr Arrangement kArrangements[] = {
    {"VerticalTop", AutoSizeLayout::States::VerticalTop},
    {"VerticalCenter", AutoSizeLayout::States::VerticalCenter},
    {"VerticalBottom", AutoSizeLayout::States::VerticalBottom},
    {"HorizontalLeft", AutoSizeLayout::States::HorizontalLeft},
    {"HorizontalCenter", AutoSizeLayout::States::HorizontalCenter},
    {"HorizontalRight", AutoSizeLayout::States::HorizontalRight},
};

/// A small coloured plate with a name, for a layout to stack.
Widget Chip(Widget parent, std::string name, Vec2 size, Color color) {
    const Widget chip = parent.Panel(name, color, 10.f).Size(size.x, size.y);
    chip.Label(name, Type::Strong).Tint(Colors().page).Pin(kCenter);
    return chip;
}

/// What a cell of the grid shows: its arrangement's name, and a box that stacks three plates inside the cell.
void AddArrangement(Widget grid, const Arrangement& arrangement) {
    const Widget cell = grid.Panel(arrangement.name, Colors().card, 16.f);
    cell.Label(arrangement.name, Type::Caption).Pin(kTopLeft, {16.f, -8.f});
    // Counts on the vertical states having the lowest numbers, with `VerticalBottom` the last of
    // them; a state numbered otherwise would get the wrong box and plates.
    const bool vertical = int(arrangement.state) <= int(AutoSizeLayout::States::VerticalBottom);
    // The box is longer than its stack, which leaves room for the arrangements to differ: three
    // plates of 40 with two gaps and two pads of 8 take 152 of 176, and three of 64 take 224 of
    // 232.
    const Widget box = cell.Panel("box", Colors().sunken, 12.f).Size(vertical ? 120.f : 232.f, vertical ? 176.f : 72.f);
    box.rect().Pin(vertical ? kMiddleRight : kBottom, vertical ? Vec2(-24.f, -8.f) : Vec2(0.f, 24.f));
    auto& layout = box.Add<AutoSizeLayout>();
    layout.typeLayout = arrangement.state;
    layout.isResizeSelf = false;
    layout.isLoopUpdate = true;
    layout.spacing = 8.f;
    // Across the stack the plates sit in the middle.
    layout.isUseAdditionalPadding = true;
    layout.topPad = layout.bottomPad = layout.leftPad = layout.rightPad = 8.f;
    const Color colors[] = {Colors().accent, Colors().positive, Colors().info};
    // The count must not pass the length of `colors`, which it indexes.
    for (int plate = 0; plate < 3; ++plate)
        Chip(box, std::to_string(plate + 1), vertical ? Vec2(96.f, 40.f) : Vec2(64.f, 48.f), colors[plate]);
}

void AddGrowingList(Widget column) {
    const Widget card = column.Card("add_and_delete").Width(420.f);
    card.Label("AddAnmDelete", Type::Heading);
    const Widget list = card.Panel("list", Colors().sunken, 12.f).Size(372.f, 64.f);
    auto& layout = list.Add<AutoSizeLayout>();
    layout.typeLayout = AutoSizeLayout::States::HorizontalLeft;
    layout.isLoopUpdate = true;
    layout.spacing = layout.leftPad = layout.rightPad = 8.f;
    layout.isUseAdditionalPadding = true;
    // Seven plates need 7 * 40 + 6 * 8 + 2 * 8 = 344 and fit the least width of 372; an eighth
    // needs 392 and goes past it.
    layout.isHaveMinSizeX = true;
    layout.minSize = {372.f, 0.f};
    const Widget item = Chip(list, "+", {40.f, 40.f}, Colors().accent).Hidden();
    auto& demo = card.Add<AddAnmDelete>();
    // Kept outside the list, which would otherwise stack it too.
    item.object().transform().SetParent(&SceneObject::Create("template").transform());
    demo.templateObject = item.object();
    demo.parent = list.As<Transform>();
    const Widget buttons = card.Row("buttons");
    buttons.Button("add", "Adicionar", Look::Primary, "add").Grow().OnClick(demo, &AddAnmDelete::Add);
    buttons.Button("remove", "Remover", Look::Secondary, "remove").Grow().OnClick(demo, &AddAnmDelete::Remove);
}

void AddShrinking(Widget column) {
    const Widget card = column.Card("shrink_and_expand").Width(420.f);
    card.Label("ShrinkAndExpand", Type::Heading);
    // The holder has the button's full target size, 372 by 160, so the card sets that room aside
    // from the start.
    const Widget holder = card.Group("holder").Size(372.f, 160.f);
    const Widget button = holder.Button("switch", "Click to expand", Look::Secondary, "unfold_more").Size(220.f, 56.f);
    button.rect().Pin(kTopLeft);
    auto& grow = button.Add<ShrinkAndExpand>();
    grow.targetSize = {372.f, 160.f};
    // Found by name, so it depends on the button calling its text `label`.
    grow.targetText = button.Child("label");
    button.OnClick(grow, &ShrinkAndExpand::SwitchState);
}

void BuildLayoutDemo() {
    AddStage({0.f, 2.5f, -7.f}, {0.f, 1.f, 0.f});
    const Widget canvas = Widget::Canvas("LayoutDemo");
    const Widget screen = canvas.Menu("screen");
    const Widget grid = screen.Grid("arrangements", kLayoutCell, 3).Pin(kTopLeft, {kMargin, -kMargin});
    for (const Arrangement& arrangement : kArrangements) AddArrangement(grid, arrangement);
    const Widget side = screen.Column("demos").Pin(kBottomRight, {-kMargin, kMargin});
    AddGrowingList(side);
    AddShrinking(side);
}

// The camera rigs

/// A camera of its own for a rig, switched on while its button is chosen.
Camera& RigCamera(SceneObject& object) {
    // Each rig's camera gets the main tag, so no more than one should be enabled at a time;
    // `Rigs::Show` sees to that. It gets no listener, since one stands apart from the rigs.
    auto& camera = object.Add<Camera>();
    object.SetTag(Camera::kMainTag);
    return camera;
}

// Holds the cameras in the order they were added, which is the number the buttons pass to `Show`:
// 0 orbits, 1 focuses, 2 is the workshop.
struct Rigs {
    std::vector<Ref<Camera>> cameras;

    void Show(int which) const {
        // Goes through the whole list, so the camera shown before is switched off in the same
        // pass. One that is gone is skipped, and a number outside the list turns all of them off.
        for (int rig = 0; rig < int(cameras.size()); ++rig)
            if (cameras[rig]) cameras[rig]->SetEnabled(rig == which);
    }
};

void BuildCameraRigs() {
    AddSky(kNoonHour);
    // The collider repeats the drawn box, middle and all, so that the solid floor and the visible
    // one agree.
    AddShape("Floor", {}, Color(0.55f, 0.52f, 0.47f), [](art::MeshBuilder& mesh) {
        mesh.Box({0.f, -0.05f, 0.f}, {40.f, 0.1f, 40.f});
    }).Add<BoxCollider>(Vec3(40.f, 0.1f, 40.f), Vec3(0.f, -0.05f, 0.f));
    // One listener apart from the cameras, so that hearing doesn't depend on which of them is on.
    SceneObject::Create("Ears").Add<AudioListener>();

    const auto& fleet = FleetDesigns();
    // `front` needs at least one design in the fleet. The car starts 0.3 above the floor and
    // unturned.
    SceneObject& car = VehicleTemplate(fleet.front()).Instantiate({0.f, 0.3f, 0.f}, Quat(1.f, 0.f, 0.f, 0.f));
    SceneObject& crate = AddShape("Crate", {3.5f, 0.4f, 1.5f}, Color(0.62f, 0.42f, 0.22f),
                                  [](art::MeshBuilder& mesh) { mesh.Box({}, Vec3(0.8f)); });
    SceneObject& lamp = AddShape("Lamp post", {-3.f, 0.f, 2.f}, Color(0.3f, 0.32f, 0.35f), [](art::MeshBuilder& mesh) {
        mesh.Cylinder({}, 0.08f, 4.f);
        mesh.Sphere({0.f, 4.1f, 0.f}, 0.25f);
    });
    // Shared by the click handlers, which keep the list alive after this function has returned.
    auto rigs = std::make_shared<Rigs>();

    SceneObject& orbiting = SceneObject::Create("OrbitCamera");
    auto& orbit = orbiting.Add<OrbitCamera>();
    orbit.target = car.transform();
    orbit.distance = 7.f;
    orbit.Angles = {15.f, 30.f};
    orbit.lookOffset = {0.f, 0.5f, 0.f};
    rigs->cameras.push_back(RigCamera(orbiting));

    SceneObject& root = SceneObject::Create("BoundsApoint");
    root.transform().SetPosition({0.f, 1.2f, 0.f});
    // Each object is a child of the one before, with the camera on the innermost, so that it is
    // carried by every turn made above it.
    SceneObject& yaw = root.AddChild("horizontal");
    SceneObject& focused = yaw.AddChild("horizontal focused");
    SceneObject& pitch = focused.AddChild("vertical");
    SceneObject& eye = pitch.AddChild("camera");
    auto& bounds = root.Add<BoundsApoint>();
    bounds.cameraParent = root.transform();
    bounds.distance = 6.f;
    rigs->cameras.push_back(RigCamera(eye));

    SceneObject& pivot = SceneObject::Create("Workshop pivot");
    pivot.transform().SetPosition({0.f, 0.8f, 0.f});
    SceneObject& workshop = SceneObject::Create("CameraOficina");
    // The rig takes three times this offset from the pivot, on the other side: up and to the front left of the car.
    workshop.transform().SetPose({-0.55f, 0.4f, 0.65f}, Quat(1.f, 0.f, 0.f, 0.f));
    auto& oficina = workshop.Add<CameraOficina>();
    oficina.pontoDePivoteInicial = pivot.transform();
    oficina.pecasCustomizaveisLayer = MaskOf(KorvelStudios::Layers::kVehicle);
    rigs->cameras.push_back(RigCamera(workshop));
    // Comes after the last `push_back`, as `Show` reaches only the cameras in the list; one added
    // later would not be switched off here.
    rigs->Show(0);

    const Widget canvas = Widget::Canvas("CameraRigs");
    canvas.Group("look").Fill().Blocking().Add<ui::AxisPad>("Camera X", "Camera Y", 0.25f);
    const Widget screen = canvas.Menu("screen");
    const Widget bar = screen.Row("rigs").Pin(kTop, {0.f, -kMargin});
    bar.Button("orbit", "Órbita", Look::Glass, "360").OnClick([rigs] { rigs->Show(0); });
    bar.Button("bounds", "Foco", Look::Glass, "center_focus_strong").OnClick([rigs] { rigs->Show(1); });
    bar.Button("workshop", "Oficina", Look::Glass, "build").OnClick([rigs] { rigs->Show(2); });
    const Widget focus = screen.Row("focus").Pin(kBottom, {0.f, kMargin});
    const Ref<BoundsApoint> rig = bounds;
    // Makes the click handler for one object. The handler copies all it needs, since `focusOn` and
    // its argument are gone by the time of the click. It switches to the focusing rig first, so
    // the move is seen whichever camera was on.
    const auto focusOn = [rigs, rig](Ref<SceneObject> object) {
        return [rigs, rig, object] {
            rigs->Show(1);
            if (rig && object) rig->FocusOnObjectSmooth(object->transform());
        };
    };
    focus.Button("car", "Carro", Look::Glass, "directions_car").OnClick(focusOn(car));
    focus.Button("crate", "Caixa", Look::Glass, "inventory_2").OnClick(focusOn(crate));
    focus.Button("lamp", "Poste", Look::Glass, "light").OnClick(focusOn(lamp));
    focus.Button("release", "Soltar", Look::Glass, "zoom_out_map").OnClick([rigs, rig] {
        rigs->Show(1);
        if (rig) rig->ResetOrbit(false);
    });
}

// The test bench

/// The ball game: a player who runs with the keys and kicks with the mouse, a ball, and a camera that follows.
SoccerPlayerController& AddBallGame() {
    // The cylinder starts 0.9 below the object's middle, which is itself 0.9 up, so the feet are
    // at height 0. The capsule below has the same radius and height.
    SceneObject& player = AddShape("Player", {0.f, 0.9f, -2.f}, Color(0.2f, 0.55f, 0.85f), [](art::MeshBuilder& mesh) {
        mesh.Cylinder({0.f, -0.9f, 0.f}, 0.35f, 1.8f);
    });
    player.Add<CapsuleCollider>(0.35f, 1.8f);
    player.Add<Rigidbody>(Rigidbody::Settings{.mass = 70.f});
    // A trigger notices what is inside it without pushing it away, so the ball can come within 0.9
    // of the player's middle while the capsule of 0.35 stays solid.
    player.AddChild("Reach").Add<SphereCollider>(0.9f).SetTrigger(true);
    auto& controller = player.Add<SoccerPlayerController>();

    SceneObject& ball =
        AddShape("Ball", {1.5f, 0.3f, 0.f}, kWhite, [](art::MeshBuilder& mesh) { mesh.Sphere({}, 0.22f, 16, 10); });
    ball.SetTag("Ball");
    ball.Add<SphereCollider>(0.22f);
    ball.Add<Rigidbody>(Rigidbody::Settings{.mass = 0.45f, .drag = 0.3f});

    // Only the tilt of 45 degrees is set here. The place is left to `SoccerCam`, which has the
    // player as its target.
    SceneObject& camera = SceneObject::Create("Main Camera");
    camera.SetTag(Camera::kMainTag);
    camera.transform().SetRotation(Euler(45.f, 0.f, 0.f));
    camera.Add<Camera>();
    camera.Add<AudioListener>();
    camera.Add<SoccerCam>().jogadorAlvo = player.transform();
    return controller;
}

void AddColourTest(Widget panel) {
    SceneObject& sphere = AddShape("Colour sphere", {3.5f, 0.8f, -0.5f}, kWhite,
                                   [](art::MeshBuilder& mesh) { mesh.Sphere({}, 0.8f, 24, 16); });
    auto& test = sphere.Add<HSVSimpleTest>();
    test.material = sphere.Get<MeshRenderer>()->GetMaterial();
    test.hueSlider = panel.SliderRow("hue", "Matiz").As<KorvelStudios::UISlider>();
    test.Brightness = panel.SliderRow("brightness", "Brilho").As<KorvelStudios::UISlider>();
    // Set without notice and before the sliders are connected, so the sphere is first coloured by
    // the one call at the end, when both sliders are ready.
    test.Brightness->SetValueWithoutNotify(0.5f);
    // Either slider calls the same refresh, so one handler does for the two. `test` is also given
    // to the connection as its owner.
    for (const Ref<ui::Slider>& slider : {test.hueSlider, test.Brightness})
        slider->onValueChanged.Connect(test, [&test](float) { test.RefreshColor(); });
    test.RefreshColor();
}

void AddSoundTest(Widget panel) {
    auto& sounds = panel.Add<SfxTest>();
    sounds.audioSource = panel.object().GetOrAdd<AudioSource>();
    // In the order of `names` below. The button's number stands for an entry in both, so a new
    // sound needs one in each and a higher count in the loop.
    sounds.clips = {art::GameSounds::Click(), art::GameSounds::Coin(), art::GameSounds::CameraShutter()};
    const Widget row = panel.Row("sounds");
    const char* names[] = {"Clique", "Moeda", "Câmera"};
    for (int clip = 0; clip < 3; ++clip)
        row.Button(fmt::format("sfx_{}", clip), names[clip], Look::Secondary, "volume_up")
            .Grow()
            .OnClick([&sounds, clip] { sounds.Play(clip); });
}

/// An arrow and a ring that point at the music button.
void AddPointer(Widget screen, Widget target) {
    const Widget layer = screen.Group("pointer").Fill();
    // It shows the way; the finger still reaches the button below.
    layer.As<ui::CanvasGroup>().SetBlocksRaycasts(false);
    auto& pointer = layer.Add<TutorialSimpleTest>();
    pointer.targetRectTransform = target.rect();
    pointer.content = layer.Group("copy").Fill().rect();
    const Widget ring = layer.Panel("circle", Colors().accent.WithAlpha(0.3f), kRound);
    pointer.circle = ring.rect();
    const Widget arrow = layer.Group("arrow").Size(56.f, 56.f);
    arrow.Icon("south", 56.f).Tint(Colors().accent);
    pointer.arrow = arrow.rect();
}

void BuildTestBench() {
    // The game's services, so that its file dialog speaks the player's language.
    AddPersistentServices();
    AddSky(kNoonHour);
    // Unlike the floor of `AddStage` this one has a collider, without which the player and the
    // ball would fall.
    AddShape("Floor", {}, Color(0.4f, 0.62f, 0.35f), [](art::MeshBuilder& mesh) {
        mesh.Box({0.f, -0.05f, 0.f}, {30.f, 0.1f, 30.f});
    }).Add<BoxCollider>(Vec3(30.f, 0.1f, 30.f), Vec3(0.f, -0.05f, 0.f));
    AddBallGame();
    AddShape("Spinner", {3.f, 1.2f, 3.f}, Colors().accent, [](art::MeshBuilder& mesh) {
        mesh.Box({}, Vec3(0.6f));
    }).Add<testedebug>();

    const Widget canvas = Widget::Canvas("TestBench");
    const Widget screen = canvas.Menu("screen");
    const Widget panel = screen.Card("tests").Width(420.f).Pin(kTopLeft, {kMargin, -kMargin});
    panel.Label("Bancada de testes", Type::Title);
    AddColourTest(panel);
    AddSoundTest(panel);
    // The music player is looked up at each click and not captured. The button is kept in `music`
    // because the pointer needs its rectangle later.
    const Widget music = panel.Button("music", "Tocar um arquivo", Look::Primary, "library_music").OnClick([] {
        KorvelStudios::MusicPlayerManagerSimple::Instance().LoadMusic();
    });
    KorvelStudios::MusicPlayerManagerSimple::Instance().titleMusic =
        panel.Label("Nenhum arquivo", Type::Caption).Named("title");
    panel.Label("WASD: correr  ·  botões do mouse: chutar", Type::Caption);
    // Comes after the panel, as the button must exist to be pointed at.
    AddPointer(screen, music);
    // Its own file dialog, since the scene is played without the game's interface.
    AddFileBrowser(canvas);
}

// The visual helpers

SceneObject& AddCrate(std::string name, Vec3 at, bool explodeOnStart) {
    // The crate is 0.9 tall about its middle, so callers pass a height of 0.45 to stand it on the
    // floor.
    SceneObject& crate = AddShape(std::move(name), at, Color(0.66f, 0.45f, 0.24f),
                                  [](art::MeshBuilder& mesh) { mesh.Box({}, Vec3(0.9f)); });
    crate.SetTag(MeshExplosion::kPieceTag);
    crate.Add<MeshExplosion>().explodeOnStart = explodeOnStart;
    return crate;
}

/// A spot light shining down on the floor, with the cone of its light made as the scene is built.
void AddLightCone(Vec3 at) {
    // The post starts on the floor right below the lamp and ends 0.2 above it: for a lamp at 3.2
    // it is 3.4 tall.
    AddShape("Lamp post", at - Vec3(0.f, at.y, 0.f), Color(0.3f, 0.32f, 0.35f),
             [&](art::MeshBuilder& mesh) { mesh.Cylinder({}, 0.07f, at.y + 0.2f); });
    SceneObject& lamp = SceneObject::Create("Spot light");
    lamp.transform().SetPose(at, Euler(90.f, 0.f, 0.f));
    auto& light = lamp.Add<Light>();
    light.type = LightType::Spot;
    light.range = at.y + 0.5f;
    light.spotAngle = 40.f;
    light.color = Color(1.f, 0.86f, 0.6f);
    // The renderer starts without a mesh, which `Generate` makes below.
    lamp.Add<MeshRenderer>(nullptr, Material::Unlit(Color(1.f, 0.9f, 0.6f, 0.18f), Blend::Additive));
    auto& cone = lamp.Add<VolumetricLightMesh>();
    cone.useLightVariables = true;
    cone.quality = 24;
    cone.startOffset = 0.15f;
    // Comes last, as it works from the settings of the light and the cone; a value changed after
    // it would not be in this mesh.
    cone.Generate();
}

void BuildVisualHelpers() {
    AddStage({0.f, 3.f, -8.f}, {0.f, 1.f, 0.f});
    AddCrate("Crate", {-2.5f, 0.45f, 0.f}, true);
    AddCrate("Crate", {-1.2f, 0.45f, 1.f}, true);
    const Ref<MeshExplosion> waiting = AddCrate("Crate on a button", {1.5f, 0.45f, 0.5f}, false).Get<MeshExplosion>();
    AddLightCone({3.5f, 3.2f, 1.5f});
    AddShape("Turning on real time", {-1.f, 2.2f, 2.f}, Colors().accent,
             [](art::MeshBuilder& mesh) { mesh.Box({}, Vec3(0.5f)); })
        .Add<RotateAutomatic>()
        .speed = 45.f;
    AddShape("Turning on game time", {1.f, 2.2f, 2.f}, Colors().info,
             [](art::MeshBuilder& mesh) {
                 mesh.Cone({0.f, -0.3f, 0.f}, 0.3f, 0.f, 0.6f);
             })
        .Add<SelfRotation>()
        .Speed = 90.f;
    SceneObject::Create("Rig marker").Add<moveRig>();
    SceneObject::Create("Bake marker").Add<ZazuRezuRededuBake>();

    const Widget canvas = Widget::Canvas("VisualHelpers");
    const Widget screen = canvas.Menu("screen");
    const Widget bar = screen.Row("buttons").Pin(kBottom, {0.f, kMargin});
    auto& opener = bar.Add<OpenSceneManager>();
    // The crate may be gone by a later click, so the handler tests its `Ref` first.
    bar.Button("explode", "Explodir", Look::Primary, "flare").OnClick([waiting] {
        if (waiting) waiting->Explode();
    });
    // Inside the handler `opener` is a `Ref`, since the plain reference above can't tell whether
    // the component is still there.
    bar.Button("menu", "Menu principal", Look::Secondary, "home").OnClick([opener = Ref(&opener)] {
        if (opener) opener->OpenScene(KorvelStudios::GameScene::mainMenuGameScene);
    });
    const Widget caption = screen.Label("Ajudantes visuais", Type::Title).Shadow().Pin(kTopLeft, {kMargin, -kMargin});
    caption.Add<SetDirty>().m_graphic = caption.As<ui::Text>();
}

}  // namespace

// Hands over the builders without running them. A scene is asked for by its name, so this must be
// called before one of these is wanted.
void RegisterDeveloperScenes() {
    Scenes::Register("VisualHelpers", BuildVisualHelpers);
    Scenes::Register("TestBench", BuildTestBench);
    Scenes::Register("CameraRigs", BuildCameraRigs);
    Scenes::Register("DebugDrawing", BuildDebugDrawing);
    Scenes::Register("LayoutDemo", BuildLayoutDemo);
}

}  // namespace content
