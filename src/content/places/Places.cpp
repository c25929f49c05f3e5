/*
 * Builds the spots a car can drive into, namely job checkpoints, fuel stops and the workshop
 * entrance, and registers the screens that go with places. Each spot is an object on the trigger
 * layer with a collider and a component for its logic, plus a glowing beacon as a child on the
 * default layer. Beacon meshes are assembled from fading bands and shared by name, and all beacons
 * use one white material, so the colour comes from each renderer's tint.
 */
#include "content/places/Places.h"

#include "art/geometry/MeshBuilder.h"
#include "content/map/MapIcons.h"
#include "content/places/CarWashBay.h"
#include "content/places/PlaceScreens.h"
#include "content/ui/RootScreens.h"
#include "engine/core/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "jobs_world/map/WorldMapIcon.h"
#include "places/checkpoints/JobCheckpoints.h"
#include "places/locations/LocationsManager.h"
#include "places/locations/VehicleCustomsLocation.h"
#include "player_vehicles/fuel/FuelStationLocation.h"
#include "shell/Layers.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {
namespace {

// Metres
constexpr float kCheckpointRadius = 3.6f, kCheckpointLength = 8.f, kTriggerHeight = 5.f;
// Each of these radii sizes both a trigger sphere and its ring, so what is seen and what reacts
// change together.
constexpr float kBayRadius = 2.6f, kEntranceRadius = 3.4f;
constexpr float kStationHeight = 1.f;  ///< of a fuel station's origin, from which a towed car is lowered

/// A band between two circles that fades from one to the other. Points are (radius, height).
void AddFade(art::MeshBuilder& mesh, Vec2 from, float fromAlpha, Vec2 to, float toAlpha) {
    constexpr int kSides = 32;
    // The mesh may already hold other bands, so the faces below count from this index.
    const art::MeshBuilder::Index first = mesh.VertexCount();
    // The loop includes the last step, giving 33 pairs of vertices for 32 sides: the pair at 360
    // degrees repeats the first and closes the circle.
    for (int side = 0; side <= kSides; ++side) {
        const Vec3 outwards = Euler(0.f, 360.f * float(side) / kSides, 0.f) * kForward;
        for (const auto& [point, alpha] : {std::pair(from, fromAlpha), std::pair(to, toAlpha)}) {
            mesh.pen.color = kWhite.WithAlpha(alpha);
            mesh.Vertex(outwards * point.x + kUp * point.y, kUp);
        }
    }
    // Every pair is a `from` vertex followed by a `to` vertex, hence the step of two. The first
    // face joins 0, 1, 3, 2 and the last uses 62 to 65, counted from `first`.
    for (art::MeshBuilder::Index corner = first; corner < first + 2 * kSides; corner += 2)
        mesh.Face(corner, corner + 1, corner + 3, corner + 2);
}

/// A ring of light on the ground, and with a `beamHeight` a beam to find it by from streets away.
MeshPtr MakeBeacon(float radius, float wallHeight, float beamHeight) {
    // The beam is wide and bright enough to be seen over the roofs a street or two away.
    constexpr float kLift = 0.08f, kRimWidth = 0.22f, kBeamRadius = 0.75f, kBeamAlpha = 0.7f;
    art::MeshBuilder mesh;
    // For a radius of 2.6, the glow rises from nothing at 1.43 to 0.35 at 2.38, where the bright
    // rim takes over up to 2.6.
    AddFade(mesh, {radius * 0.55f, kLift}, 0.f, {radius - kRimWidth, kLift}, 0.35f);
    AddFade(mesh, {radius - kRimWidth, kLift}, 0.95f, {radius, kLift}, 0.95f);
    // The wall starts half a metre below the origin, so no gap opens under it where the ground
    // slopes away.
    AddFade(mesh, {radius, -0.5f}, 0.6f, {radius, wallHeight}, 0.f);
    // A height of 0 leaves the beam out. Otherwise it should exceed 6, since the beam brightens
    // from 2.5 to 6 and fades from there up to `beamHeight`.
    if (beamHeight > 0.f) {
        AddFade(mesh, {kBeamRadius, 2.5f}, 0.f, {kBeamRadius, 6.f}, kBeamAlpha);
        AddFade(mesh, {kBeamRadius, 6.f}, kBeamAlpha, {kBeamRadius, beamHeight}, 0.f);
    }
    return mesh.Build();
}

SceneObject& AddBeacon(SceneObject& place, Vec3 localPosition, MeshPtr mesh, Color color) {
    const auto light = Assets::Shared<Material>("Beacon", [] {
        const MaterialPtr material = Material::Unlit(kWhite, Blend::Alpha);
        // The bands are single sheets, so both sides must be drawn for the far half of the ring to
        // show.
        material->cull = Cull::None;
        return material;
    });
    SceneObject& beacon = place.AddChild("beacon", localPosition);
    beacon.SetLayer(Layers::kDefault);
    beacon.Add<MeshRenderer>(std::move(mesh), light).tint = color;
    return beacon;
}

SceneObject& AddTrigger(SceneObject& parent, std::string name, Pose pose) {
    SceneObject& place = parent.AddChild(std::move(name));
    place.SetLayer(Layers::kTriggers);
    place.transform().SetPose(pose);
    return place;
}

}  // namespace

SceneObject& AddGlowRing(SceneObject& place, const std::string& name, Vec3 localPosition, float radius,
                         float wallHeight, float beamHeight, Color color) {
    // The mesh is shared under `name`, so rings of different sizes need different names.
    const auto ring = Assets::Shared<Mesh>(name, [=] { return MakeBeacon(radius, wallHeight, beamHeight); });
    return AddBeacon(place, localPosition, ring, color);
}

void RegisterPlaces() {
    // The HUD's builder comes first because the fuel station's looks for the prompt that it
    // creates.
    AddRootScreen(Sheet::Hud, BuildPlacePrompts);
    AddRootScreen(Sheet::Menus, BuildFuelStationScreen);
    AddRootScreen(Sheet::Menus, BuildCarWashScreen);
}

void AddPlaceManagers() {
    SceneObject& managers = SceneObject::Create("Places");
    managers.Add<JobCheckpoints>();
    managers.Add<LocationsManager>();
}

CheckpointJob& BuildCheckpoint(SceneObject& parent, Pose pose, float width, Pose passengerPoint) {
    SceneObject& place = AddTrigger(parent, "checkpoint", pose);
    // The box is centred 1.5 m up and 5 m high, so it reaches from 1 m below the origin to 4 m
    // above and still catches a car on uneven ground.
    place.Add<BoxCollider>(Vec3(width, kTriggerHeight, kCheckpointLength), kUp * 1.5f).SetTrigger(true);

    auto& checkpoint = place.Add<CheckpointJob>();
    const auto ring =
        Assets::Shared<Mesh>("Checkpoint Beacon", [] { return MakeBeacon(kCheckpointRadius, 2.2f, 120.f); });
    checkpoint.visual = AddBeacon(place, kZero, ring, Colors().accent);
    checkpoint.checkpointMinimapIcon =
        AddMapIcon(place, {.symbol = "place", .color = Colors().accent, .canHide = false}).object();
    // Only the beacon and the map icon are hidden; the object with the trigger stays active.
    checkpoint.visual->SetActive(false);
    checkpoint.checkpointMinimapIcon->SetActive(false);
    checkpoint.passengerPoint = place.AddChild("passengerPoint").transform();
    checkpoint.passengerPoint->SetPose(passengerPoint);
    return checkpoint;
}

void BuildFuelStop(SceneObject& parent, Pose bay, bool main) {
    // The origin is lifted by 1 m, and the beacon lowered by as much to lie on the ground again.
    // The sphere is lifted too, so it meets the ground at √(2.6² - 1²) = 2.4 m, just inside the
    // ring.
    SceneObject& place = AddTrigger(parent, "fuel stop", {bay.position + kUp * kStationHeight, bay.rotation});
    place.Add<SphereCollider>(kBayRadius).SetTrigger(true);
    place.Add<FuelStationLocation>().main = main;

    const auto ring = Assets::Shared<Mesh>("Fuel Beacon", [] { return MakeBeacon(kBayRadius, 0.9f, 0.f); });
    AddBeacon(place, kDown * kStationHeight, ring, Colors().positive);
    AddMapIcon(place, {.symbol = "local_gas_station", .color = Colors().danger, .name = "Posto de combustível"});
}

}  // namespace content

namespace content {

void BuildWorkshopEntrance(SceneObject& parent, Pose door) {
    // Lifted like a fuel stop, with the ring lowered to match; here the sphere meets the ground at
    // about 3.25 m of the ring's 3.4.
    SceneObject& place = AddTrigger(parent, "workshop entrance", {door.position + kUp * kStationHeight, door.rotation});
    place.Add<SphereCollider>(kEntranceRadius).SetTrigger(true);
    place.Add<VehicleCustomsLocation>();
    const auto ring = Assets::Shared<Mesh>("Workshop Beacon", [] { return MakeBeacon(kEntranceRadius, 0.9f, 0.f); });
    AddBeacon(place, kDown * kStationHeight, ring, Colors().accent);
}

}  // namespace content
