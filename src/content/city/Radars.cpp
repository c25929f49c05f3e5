/*
 * Turns the radar list of a JSON file into objects in the town: a trigger across the road, a post
 * on the pavement and a map icon. RegisterRadars comes first and matches each entry against the
 * nooks of the plan, throwing before any screen is added if one has no place. AddRadars then walks
 * the sites of a finished layout and builds those whose name has an entry. Both read the same
 * list, which is loaded once.
 */
#include "content/city/Radars.h"

#include <algorithm>

#include "art/city/layout/CityLayout.h"
#include "art/city/props/RadarPost.h"
#include "content/city/RadarScreens.h"
#include "content/map/MapIcons.h"
#include "content/ui/RootScreens.h"
#include "engine/core/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "jobs_world/radars/SpeedRadarData.h"
#include "jobs_world/radars/SpeedRadarMinimapIcon.h"
#include "jobs_world/radars/SpeedRadarTrigger.h"
#include "shell/Layers.h"

using namespace engine;
using namespace art::city;
using namespace KorvelStudios;
using KorvelStudios::Triggers::SpeedRadarSpot;
using KorvelStudios::Triggers::SpeedRadarTrigger;

namespace content::city {
namespace {

constexpr std::string_view kRadarsFile = "city/radars.json";
constexpr Color kRadarIcon = Color::Hex(0xe0533d);
// Metres
constexpr float kTriggerLength = 3.f, kTriggerHeight = 5.f;
constexpr float kPostFromKerb = 0.7f;  ///< on the pavement, where drivers see it

// Loaded on the first call and kept. If loading throws, the static stays uninitialised and the
// next call tries again.
const std::vector<SpeedRadarSpot>& Spots() {
    static const std::vector<SpeedRadarSpot> spots = Triggers::ReadSpeedRadars(DataFile::Load(kRadarsFile));
    return spots;
}

/// The way whose frontage the site stands on: its centre line carries the traffic the radar measures.
const Way& WayBefore(const CityLayout& layout, const Footprint& site) {
    // Compares frontages, not centre lines, so a wide avenue isn't at a disadvantage. The first
    // way wins a tie, and the network must have at least one.
    return *std::ranges::min_element(layout.streets.ways, {},
                                     [&](const Way& way) { return way.frontage.DistanceTo(site.front); });
}

void AddPost(SceneObject& radar, Pose pose) {
    const RadarPost& post = SharedRadarPost();
    SceneObject& looks = radar.AddChild("post", pose.position, pose.rotation);
    looks.SetLayer(Layers::kProps);
    const auto body = Assets::Shared<Material>("Radar Post", [] { return Material::Lit(kWhite, 0.35f, 0.4f); });
    const auto plate = Assets::Shared<Material>("Radar Plate", [&post] {
        MaterialPtr material = Material::Lit(kWhite, 0.2f);
        material->SetTexture("_MainTex", post.plateFace);
        return material;
    });
    looks.Add<MeshRenderer>(post.body, body);
    looks.AddChild("plate").Add<MeshRenderer>(post.plate, plate);
    // A capsule is centred on its offset, so raising it by half the height puts its lower end at
    // the foot of the post.
    looks.Add<CapsuleCollider>(0.12f, RadarPost::kHeight, kUp * (RadarPost::kHeight / 2.f));
}

// Two places come from one site: the trigger stands on the way's centre line and faces along it,
// while the post stands before the site and faces into it.
void AddRadar(SceneObject& parent, const CityLayout& layout, const Site& site, const SpeedRadarSpot& spot) {
    const Way& way = WayBefore(layout, site.footprint);
    // Distance along the centre line of the point nearest the site's front; At with no sideways
    // offset then gives that point back.
    const float along = way.centre.Nearest(site.footprint.front);
    const Vec2 middle = way.At(along, 0.f);
    const float heading = HeadingOf(way.centre.DirectionAt(along));

    SceneObject& radar = parent.AddChild(site.plan->name, layout.OnGround(middle), Euler(0.f, heading, 0.f));
    radar.SetLayer(Layers::kTriggers);
    // Across both directions of the road, kerb to kerb, so that no lane slips past it.
    radar.Add<BoxCollider>(Vec3(2.f * way.HalfWidth(), kTriggerHeight, kTriggerLength), kUp * (kTriggerHeight / 2.f))
        .SetTrigger(true);
    auto& trigger = radar.Add<SpeedRadarTrigger>();
    trigger.uniqueId = spot.key;
    trigger.easySpeed = spot.easySpeed;
    trigger.mediumSpeed = spot.mediumSpeed;
    trigger.hardSpeed = spot.hardSpeed;

    // Depth runs into the site, so a negative one lies on the pavement. With a pavement of 3 m it
    // would be 0.7 - 3 = -2.3, which is 0.7 m short of the kerb.
    const Vec2 foot = site.footprint.At(0.f, kPostFromKerb - kPavementWidth);
    const Pose post{layout.OnGround(foot), Euler(0.f, HeadingOf(site.footprint.inward), 0.f)};
    // A child of the parent, not of the radar, so the road's heading isn't added to the post's
    // own.
    AddPost(parent.AddChild(site.plan->name + " post"), post);

    SceneObject& iconObject = radar.AddChild("Map Icon");
    auto& icon = iconObject.Add<SpeedRadarMinimapIcon>();
    // Linked before the icon is handed to MakeMapIcon.
    icon.SpeedRadarTrigger = trigger;
    MakeMapIcon(iconObject, {"speed", kRadarIcon, "Radar"}, icon);
}

}  // namespace

void RegisterRadars() {
    const CityLayout& layout = CityLayout::Shared();
    for (const SpeedRadarSpot& spot : Spots()) {
        // A site of another kind doesn't count, even under the same name. Without this check
        // AddRadars would pass over a misspelt radar in silence.
        const bool placed = std::ranges::any_of(layout.plan.sites, [&](const SitePlan& site) {
            return site.kind == SiteKind::Nook && site.name == spot.site;
        });
        if (!placed)
            throw DataError(fmt::format("{}: radars: \"{}\": expected the name of a nook in city/plan.json",
                                        kRadarsFile, spot.site));
    }
    AddRootScreen(Sheet::Hud, BuildRadarHud);
    AddRootScreen(Sheet::Menus, BuildRadarMapView);
}

void AddRadars(const CityLayout& layout) {
    SceneObject& radars = SceneObject::Create("Speed radars");
    for (const Site& site : layout.sites) {
        // Sites without an entry get nothing, and the first entry wins where several name one
        // site.
        const auto spot = std::ranges::find(Spots(), site.plan->name, &SpeedRadarSpot::site);
        if (spot != Spots().end()) AddRadar(radars, layout, site, *spot);
    }
}

}  // namespace content::city
