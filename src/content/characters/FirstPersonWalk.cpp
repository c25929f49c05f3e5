/*
 * Builds a first-person walker and a walled yard to try him in. PlaceFirstPersonWalker makes the
 * manager and its inputs first, because the HUD is bound to those inputs, and then gathers the
 * mover, controller, eyes, footsteps, vehicle entry and pushing on a single object. The yard is
 * put together from AddBlock boxes, whose layers and materials are the ones that the walker's
 * masks and footstep entries name. RegisterFirstPersonWalk joins the two as a scene.
 */
#include "content/characters/FirstPersonWalk.h"

#include "art/geometry/MeshBuilder.h"
#include "art/people/People.h"
#include "art/people/PersonLook.h"
#include "art/sound/GameSounds.h"
#include "art/sound/Mixers.h"
#include "characters/first_person/BasicRigidBodyPush.h"
#include "characters/first_person/BrambleInputs.h"
#include "characters/first_person/CharacterManager.h"
#include "characters/first_person/EnterVehiclePlayer.h"
#include "characters/first_person/FirstPersonController.h"
#include "characters/first_person/FootstepSFX.h"
#include "characters/first_person/HeadBob.h"
#include "content/characters/OnFootControls.h"
#include "content/characters/PlayerSetup.h"
#include "content/shell/ShellScenes.h"
#include "content/sky/SkyBuilder.h"
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "places/triggers/DetectTrigger.h"
#include "shell/Layers.h"

namespace content {

using namespace engine;
using namespace art;
using namespace KorvelStudios;
using namespace KorvelStudios::Layers;

namespace {

// Serves both as the walker's ground and as the manager's exit check. kProps is in it, so a crate
// counts as ground; kCharacter, the walker's own layer, is not.
constexpr LayerMask kSolid = MaskOf(kDefault, kRoad, kProps, kTraffic, kVehicle, kTerrain, kBridge);
constexpr float kEyeHeight = 1.65f;
constexpr float kYardSize = 40.f;

constexpr Color kLawn = Color::Hex(0x6E9A4B), kPaving = Color::Hex(0xB9B2A4), kPavingDark = Color::Hex(0xA39C8E);
constexpr Color kPlaster = Color::Hex(0xE5CFA5), kTiles = Color::Hex(0xB5603F), kWood = Color::Hex(0xB98549);

// The lawn's collider and the soft footsteps ask for this under one name, which is how the ground
// underfoot and the sound entry come to hold the same material.
PhysicsMaterialPtr Grass() {
    return Assets::Shared<PhysicsMaterial>("Grass", [] { return PhysicsMaterial{.name = "Grass"}; });
}

// The empty braces are the footsteps, which the loop fills with four variants; jump and landing
// have one clip each.
FootstepSFX::FootSfx SoundsOn(GameSounds::Surface surface, PhysicsMaterialPtr material) {
    FootstepSFX::FootSfx sounds{std::move(material), {}, {GameSounds::Jump(surface)}, {GameSounds::Landing(surface)}};
    for (int variant = 0; variant < 4; ++variant) sounds.footsteps.push_back(GameSounds::Footstep(surface, variant));
    return sounds;
}

void AddFootsteps(FirstPersonController& controller) {
    auto& footsteps = controller.object().Add<FootstepSFX>();
    footsteps.firstPersonController = controller;
    footsteps.footstepAudioSource = controller.object().Add<AudioSource>();
    footsteps.footstepAudioSource->group = Mixers::World();
    footsteps.footSfxs = {SoundsOn(GameSounds::Surface::Paved, nullptr), SoundsOn(GameSounds::Surface::Soft, Grass())};
    // Both curves are straight lines from 0 to 1: halfway, the pitch is 1.0 and the volume 1.0,
    // and at the end 1.1 and 2.0.
    footsteps.pitchCurve = Curve::Linear({{0.f, 0.9f}, {1.f, 1.1f}});
    footsteps.volumeCurve = Curve::Linear({{0.f, 0.f}, {1.f, 2.f}});
}

/// The pivot takes the pitch, and the bob moves the camera below it.
void AddEyes(FirstPersonController& controller) {
    SceneObject& pivot = controller.object().AddChild("Head", kUp * kEyeHeight).AddChild("Pivot");
    controller.CameraPivot = pivot.transform();
    auto& bob = pivot.AddChild("Bob").Add<HeadBob>();
    bob.firstPersonController = controller;
    bob.movementBob = {.amount = 0.07f, .frequency = 1.1f};
    AddOnFootCamera(bob.object().AddChild("Eyes"), 65.f);
}

// Mesh and collider get the same size around the object's origin, so the pose moves them together.
// The colour goes into the mesh, which lets blocks of every colour share the "Yard" material. The
// collider is returned so that a caller can set its material or reach the block through object().
BoxCollider& AddBlock(Vec3 center, Vec3 size, Color color, Quat rotation = kIdentity) {
    MeshBuilder mesh;
    mesh.pen.color = color;
    mesh.RoundedBox(kZero, size, 0.03f, 1);
    SceneObject& block = SceneObject::Create("Block");
    block.transform().SetPose(center, rotation);
    block.Add<MeshRenderer>(mesh.Build(), Assets::Shared<Material>("Yard", [] { return Material::Lit(); }));
    return block.Add<BoxCollider>(size);
}

void BuildGround() {
    // The top lies at -0.52 + 0.5 = -0.02, just under the paving's top at 0, so the two surfaces
    // never coincide.
    AddBlock({0.f, -0.52f, 0.f}, {kYardSize, 1.f, kYardSize}, kLawn).SetMaterial(Grass());
    // Slabs 2.04 m long at a spacing of 2 m overlap by 4 cm and leave no gap. The remainder of a
    // negative odd number is -1, which still counts as true, so the colours alternate on both
    // sides of zero.
    for (int slab = -8; slab <= 8; ++slab)
        AddBlock({0.f, -0.1f, 2.f * float(slab)}, {6.f, 0.2f, 2.04f}, slab % 2 ? kPaving : kPavingDark);
    for (int side = 0; side < 4; ++side) {
        const Quat turn = Euler(0.f, 90.f * float(side), 0.f);
        // The turn carries the wall's foot 20 m out to its side of the yard, and the same turn
        // lays the wall's length along that edge.
        const Vec3 foot = turn * kForward * (kYardSize / 2.f);
        AddBlock(foot + kUp, {kYardSize, 2.8f, 0.4f}, kPlaster, turn);
        AddBlock(foot + kUp * 2.45f, {kYardSize + 0.7f, 0.14f, 0.7f}, kTiles, turn);
    }
}

/// Stairs up to a terrace to jump off, a ramp down from it, and crates to push.
void BuildObstacles() {
    constexpr int kSteps = 8;
    constexpr float kRise = 0.2f, kHeight = kSteps * kRise;
    // Stops one short of kSteps because the terrace is the last step: the seventh is 1.4 m high
    // and ends at z = 4, where the terrace begins at 1.6 m.
    for (int step = 1; step < kSteps; ++step) {
        const float height = kRise * float(step);
        AddBlock({7.f, height / 2.f, 0.8f + 0.4f * float(step) + 0.2f}, {3.f, height, 0.4f}, kPaving);
    }
    AddBlock({7.f, kHeight / 2.f, 6.f}, {5.f, kHeight, 4.f}, kTiles);
    // Tilted by 15.5 degrees, the slab's upper end comes to about 1.59 m at z = 8, level with the
    // terrace's far edge, and its lower end dips just below the lawn, leaving no lip to climb.
    AddBlock({7.f, 0.68f, 10.9f}, {3.f, 0.2f, 6.1f}, kPaving, Euler(15.5f, 0.f, 0.f));

    // Two crates stand on the paving and the third, with its underside at 0.7, rests across both.
    // Their layer is the one that the walker's push component accepts.
    for (const Vec3 place : {Vec3(1.6f, 0.35f, -3.f), Vec3(2.4f, 0.35f, -2.6f), Vec3(2.f, 1.05f, -2.8f)}) {
        SceneObject& crate = AddBlock(place, Vec3(0.7f), kWood).object();
        crate.SetLayer(kProps);
        crate.Add<Rigidbody>(Rigidbody::Settings{.mass = 6.f});
    }
}

/// Everyone in the game stands along the path, to be looked at up close.
void LineUpPeople() {
    // They stand on the lawn's top, 1.2 m apart, turned towards the path and a little towards the
    // walker's start.
    float z = -8.f;
    for (const auto& [id, look] : PersonLooks()) {
        People::Figure(id)
            .Instantiate({-3.8f, -0.02f, z}, Euler(0.f, 115.f, 0.f))
            .Add<CapsuleCollider>(0.3f, look.height, kUp * look.height / 2.f);
        z += 1.2f;
    }
}

}  // namespace

void PlaceFirstPersonWalker(Pose pose) {
    auto& manager = SceneObject::Create("CharacterManager").Add<CharacterManager>();
    manager.ExitCheckLayerMask = kSolid;
    manager.characterInputs = manager.object().Add<BrambleInputs>();
    manager.characterInputs->cursorLocked = false;  // the view is dragged
    BuildFirstPersonControls(*manager.characterInputs);

    SceneObject& walker = SceneObject::Create("FirstPersonWalker");
    walker.SetLayer(kCharacter);
    walker.transform().SetPose(pose);
    // Wider than the ground sphere, which would otherwise take a wall for ground.
    walker.Add<CharacterMover>(0.4f);
    auto& controller = walker.Add<FirstPersonController>();
    controller.GroundLayers = kSolid;
    controller.GroundedRadius = 0.35f;
    AddEyes(controller);
    AddFootsteps(controller);

    auto& player = walker.Add<Character::PlayerController>();
    player.control = true;
    player.firstPersonController = controller;
    walker.Add<EnterVehiclePlayer>().layerMask = MaskOf(kVehicle, kVehicleParts);
    walker.Add<PlayerTriggerDetector>();
    auto& push = walker.Add<BasicRigidBodyPush>();
    push.canPush = true;
    push.pushLayers = MaskOf(kProps);
}

void RegisterFirstPersonWalk() {
    Scenes::Register("FirstPersonWalk", [] {
        AddGameplayBasics();
        AddSky(10.f);
        BuildGround();
        BuildObstacles();
        LineUpPeople();
        // He starts 5 cm above the paving, looking along the path with the people on his left and
        // the stairs and crates on his right.
        PlaceFirstPersonWalker({{0.f, 0.05f, -12.f}, kIdentity});
    });
}

}  // namespace content
