/*
 * Builds the energy company's yard and registers the template of the marker for a pole. The yard's
 * origin is in the middle of one edge of the plot with z running inward, and its pieces are
 * children placed in that space. AddEnergyCompany hands the spawn points, indicator, bonus trigger
 * and icon to the EmpresaEnergiaLocation on the yard. The return indicator and the bonus trigger
 * start inactive, so they show only once something activates them.
 */
#include "content/city/EnergyCompany.h"

#include "art/city/layout/CityLayout.h"
#include "art/geometry/MeshBuilder.h"
#include "content/map/MapIcons.h"
#include "content/places/Places.h"
#include "content/ui/Theme.h"
#include "content/vehicles/ContactShadow.h"
#include "content/vehicles/TrafficModels.h"
#include "content/vehicles/VehicleDesign.h"
#include "content/vehicles/VehicleModel.h"
#include "engine/core/Assets.h"
#include "engine/core/Template.h"
#include "engine/core/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "jobs_world/energy/EnergiaJobGameplay.h"
#include "jobs_world/energy/EnergiaWorld.h"
#include "jobs_world/map/WorldMapIcon.h"
#include "shell/Layers.h"

namespace content::city {

using namespace engine;
using namespace art::city;
using namespace KorvelStudios;
using namespace KorvelStudios::Gameplay::GameJob::Energia;

namespace {

constexpr Color kBrand = Color::Hex(0xf07c12);
constexpr Color kTruckWhite = Color::Hex(0xf1f0ea);
constexpr float kTriggerHeight = 6.f;
constexpr float kPoleReach = 8.f;  ///< from the pole out to the nearest lane

/// A symbol of the icon font floating in the world, turned to the camera.
SceneObject& AddFloatingSymbol(SceneObject& parent, const std::string& symbol, Color color, Vec3 at, float size) {
    SceneObject& sign = parent.AddChild(symbol, at);
    sign.SetLayer(Layers::kDefault);
    auto& sprite = sign.Add<SpriteRenderer>(MapPictures::Disc(symbol, color));
    sprite.size = Vec2(size);
    sprite.faceCamera = true;
    return sign;
}

/// Bobs up and down for ever, with its object.
void Bob(SceneObject& object, float height, float seconds) {
    // The target is taken from where the object stands now, so it has to be placed first. That
    // spot is the lowest point: from 11.5 with a height of 0.5 it swings between 11.5 and 12.
    Tween::LocalMoveY(object.transform(), object.transform().LocalPosition().y + height, seconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
}

/// The company's own paint: the traffic's, with the livery laid over it.
const MaterialPtr& LiveryMaterial(const TexturePtr& livery) {
    // Made at the first call and shared from then on, so a livery passed later changes nothing.
    // Both uses below belong to the same truck design.
    static const MaterialPtr material = [&livery] {
        // Changing TrafficMaterial itself would put the livery on whatever else is drawn with it,
        // hence the copy.
        MaterialPtr paint = TrafficMaterial()->Copy();
        paint->name = "CompanyLivery";
        paint->SetTexture("_MainTex", livery);
        paint->SetInt("_UseVehicleSkin", 1);
        return paint;
    }();
    return material;
}

/// A truck of the company's fleet at rest in the yard, in its livery and with its ladder up.
void ParkTruck(SceneObject& yard, Vec3 at, Quat facing) {
    const auto& designs = FleetDesigns();
    // The uid finds the design, and the design's name finds the traffic model. If either is
    // absent, the yard goes without this truck.
    const auto design =
        std::ranges::find(designs, std::string_view(EnergiaJobGameplay::kTruckUid), &VehicleDesign::uid);
    const auto& models = TrafficModels();
    if (design == designs.end()) return;
    const auto truck = std::ranges::find(models, design->name, &TrafficModel::name);
    if (truck == models.end()) return;
    SceneObject& parked = yard.AddChild("Parked truck", at, facing);
    parked.SetLayer(Layers::kProps);
    const std::shared_ptr<const VehicleModel> model = VehicleModel::Of(*design);
    const std::vector<Ref<MeshRenderer>> renderers = AddTrafficModel(parked, *truck, kTruckWhite, 250.f);
    // Applied to each of the model's renderers, so the livery does not vanish with distance. A
    // design without one keeps the traffic paint.
    if (model->livery)
        for (const Ref<MeshRenderer>& renderer : renderers) renderer->materials = {LiveryMaterial(model->livery)};
    if (model->ladder.mesh) {
        const MeshPtr& mesh = model->ladder.mesh;
        // One material per submesh, and at least one: a mesh listing 3 submeshes gets 3, one
        // listing none still gets 1.
        auto& ladder = parked.AddChild("escada", model->ladder.pivot)
                           .Add<MeshRenderer>(mesh, std::vector(std::max<std::size_t>(mesh->subMeshes.size(), 1),
                                                                LiveryMaterial(model->livery)));
        ladder.maxDistance = 120.f;
    }
    // Raised by half its height so that it stands on the ground: a truck 3 m high has its middle
    // at 1.5.
    parked.Add<BoxCollider>(truck->size, kUp * (truck->size.y / 2.f));
}

}  // namespace

void AddEnergyCompany(SceneObject& places, const CityLayout& layout, const Site& site) {
    const Pose pose = layout.PoseOf(site.footprint);
    const float width = site.footprint.width, depth = site.footprint.depth;
    SceneObject& yard = places.AddChild("NRV Energia", pose.position, pose.rotation);
    yard.SetLayer(Layers::kTriggers);
    // Inside the walls, so that the street outside is not the company.
    yard.Add<BoxCollider>(Vec3(width - 1.f, kTriggerHeight, depth - 1.f), Vec3(0.f, kTriggerHeight / 2.f, depth / 2.f))
        .SetTrigger(true);
    auto& company = yard.Add<EmpresaEnergiaLocation>();

    // z points into the plot, so half a turn faces the street.
    const Quat out = Euler(0.f, 180.f, 0.f), along = Euler(0.f, 90.f, 0.f);
    company.VehicleJobSpawnPoint = yard.AddChild("VehicleJobSpawnPoint", {0.f, 0.3f, 4.5f}, out).transform();
    company.PlayerVehicleParkPosition =
        yard.AddChild("PlayerVehicleParkPosition", {-10.f, 0.3f, 12.5f}, along).transform();
    // Two bays of 6.5 m side by side from x = 2: their middles are at 5.25 and 11.75.
    ParkTruck(yard, {2.f + 3.25f, 0.02f, depth - 7.f}, out);
    ParkTruck(yard, {2.f + 9.75f, 0.02f, depth - 7.f}, out);

    SceneObject& indicator = yard.AddChild("checkpointIndicator", {0.f, 0.f, 12.f});
    AddGlowRing(indicator, "Company Return Beacon", kZero, 4.f, 3.f, 140.f, kBrand);
    AddFloatingSymbol(indicator, "bolt", kBrand, kUp * 4.5f, 2.2f);
    AddMapIcon(indicator, {.symbol = "flag", .color = kBrand, .name = "NRV Energia", .canHide = false});
    indicator.SetActive(false);
    company.checkpointIndicator = indicator;

    SceneObject& bonus = yard.AddChild("timeTrigger", {0.f, 0.f, 2.5f});
    bonus.SetLayer(Layers::kTriggers);
    // The same 3.2 as the ring below; change them together, so that the glow shows where the
    // trigger reaches.
    bonus.Add<SphereCollider>(3.2f).SetTrigger(true);
    AddGlowRing(bonus, "Bonus Time Beacon", kZero, 3.2f, 2.4f, 0.f, Colors().positive);
    SceneObject& clock = AddFloatingSymbol(bonus, "schedule", Colors().positive, kUp * 2.6f, 1.8f);
    Bob(clock, 0.3f, 1.2f);
    company.timeTrigger = bonus.Add<EnergiaBonusTimeTrigger>();
    bonus.SetActive(false);

    company.worldIcon =
        AddMapIcon(yard, {.symbol = "bolt", .color = kBrand, .name = EmpresaEnergiaLocation::kName}).object();
}

void RegisterPoleCheckpoint() {
    // Only registers the recipe; the marker itself is built when the template is used.
    Assets::Register<Template>(PosteEnergiaCheckpoint::kTemplate, [] {
        return Template{
            PosteEnergiaCheckpoint::kTemplate, [](SceneObject& root) {
                root.SetLayer(Layers::kTriggers);
                root.Add<SphereCollider>(kPoleReach).SetTrigger(true);
                auto& checkpoint = root.Add<PosteEnergiaCheckpoint>();
                SceneObject& visual = root.AddChild("visual");
                AddGlowRing(visual, "Pole Beacon", kZero, 2.2f, 1.6f, 60.f, kBrand);
                Bob(AddFloatingSymbol(visual, "bolt", kBrand, kUp * 11.5f, 2.4f), 0.5f, 1.f);
                // Only the ring and the symbol hang under visual. The trigger and the map icon sit
                // on the root, so hiding visual leaves them in place.
                checkpoint.visual = visual;
                checkpoint.minimapIcon =
                    AddMapIcon(root, {.symbol = "bolt", .color = kBrand, .name = "Poste com defeito", .canHide = false})
                        .object();
            }};
    });
}

}  // namespace content::city
