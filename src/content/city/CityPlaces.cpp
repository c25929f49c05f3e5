/*
 * Puts the places a player can use onto the laid-out city, and closes the city in. AddPlaces goes
 * through the layout's stops and then its sites, where a site's name, icon and kind decide what is
 * built on it. AddWorldLimits follows the corners of the limit, raising a trigger with a solid
 * wall behind it along each side, then lays one more trigger below.
 */
#include "content/city/CityPlaces.h"

#include "art/city/layout/CityLayout.h"
#include "content/city/EnergyCompany.h"
#include "content/city/scenery/Town.h"
#include "content/map/MapIcons.h"
#include "content/places/CarWashBay.h"
#include "content/places/Places.h"
#include "engine/physics/Collider.h"
#include "jobs_world/world/WorldLimitTrigger.h"
#include "places/checkpoints/CheckpointJob.h"
#include "shell/Layers.h"

namespace content::city {

using namespace engine;
using namespace art;
using namespace art::city;
using namespace KorvelStudios;

namespace {

constexpr Color kLandmarkIcon = Color::Hex(0x56657c);
constexpr float kLimitThickness = 9.f, kWallThickness = 20.f;
constexpr float kLimitBottom = -12.f, kLimitTop = 96.f;

WorldLimitTrigger& AddLimitVolume(SceneObject& object, Vec3 size, Vec3 center) {
    object.SetLayer(Layers::kTriggers);
    object.Add<BoxCollider>(size, center).SetTrigger(true);
    return object.Add<WorldLimitTrigger>();
}

/// With the world on its right.
void AddLimitSide(SceneObject& limits, Vec2 from, Vec2 to) {
    // From -12 to 96 the box is 108 high with its middle at 42. It runs one thickness past both
    // corners, so a side of 100 becomes 118 long and neighbours overlap at the corner.
    const Vec2 middle = (from + to) / 2.f;
    const Vec3 position(middle.x, (kLimitBottom + kLimitTop) / 2.f, middle.y);
    const Quat along = Euler(0, HeadingOf(to - from), 0);
    const float height = kLimitTop - kLimitBottom, length = Distance(from, to) + 2.f * kLimitThickness;
    // The trigger's inner face lies on the limit itself: it spans 0 to 9 to the left of the line,
    // and the wall after it 9 to 29. The player therefore meets the trigger before the wall.
    AddLimitVolume(limits.AddChild("Limit", position, along), {kLimitThickness, height, length},
                   kLeft * (kLimitThickness / 2.f));
    limits.AddChild("Wall", position, along)
        .Add<BoxCollider>(Vec3(kWallThickness, height, length + kWallThickness),
                          kLeft * (kLimitThickness + kWallThickness / 2.f));
}

}  // namespace

void AddPlaces(const CityLayout& layout) {
    AddPlaceManagers();
    SceneObject& places = SceneObject::Create("Places");
    for (const Stop& stop : layout.stops) {
        auto& checkpoint = BuildCheckpoint(places, stop.pose, stop.streetWidth + kPavementWidth, stop.passenger);
        checkpoint.jobTypeCheckpoint = {.food = true, .objects = true, .EnterPassenger = true, .ExitPassenger = true};
        checkpoint.colectPoint = {.colectFood = stop.collectsFood, .colectObjects = stop.collectsObjects};
    }
    RegisterPoleCheckpoint();
    for (const Site& site : layout.sites) {
        if (site.plan->name == kEnergyCompanyPlot) AddEnergyCompany(places, layout, site);
        if (!site.plan->icon.empty())
            AddMapIcon(places.AddChild(site.plan->name, layout.OnGround(site.footprint.Middle())),
                       {site.plan->icon, kLandmarkIcon, site.plan->name});
        if (site.plan->kind == SiteKind::Workshop) {
            // On the forecourt, before the open door.
            const Footprint& plot = site.footprint;
            BuildWorkshopEntrance(places, {layout.OnGround(plot.At(0.f, 4.5f)), Euler(0, HeadingOf(-plot.inward), 0)});
        }
        if (site.plan->kind == SiteKind::CarWash) {
            // Under the canopy, facing in from the street.
            const Footprint& plot = site.footprint;
            BuildCarWashBay(places, {layout.OnGround(plot.At(0.f, 11.5f)), Euler(0, HeadingOf(plot.inward), 0)});
        }
        // Anything added to this loop after this line would run for fuel stations only.
        if (site.plan->kind != SiteKind::FuelStation) continue;
        // Under the canopy, between the pumps, facing the street.
        const Footprint& forecourt = site.footprint;
        const Vec3 bay = layout.OnGround(forecourt.At(0.f, forecourt.depth / 2.f - 2.5f));
        BuildFuelStop(places, {bay, Euler(0, HeadingOf(-forecourt.inward), 0)}, site.plan->main);
    }
}

void AddWorldLimits(const CityLayout& layout) {
    SceneObject& limits = SceneObject::Create("World limits");
    const float limit = layout.plan.limit;
    const Outline corners = layout.Limit();
    // The remainder joins the last corner back to the first. The corners must run with the world
    // on their right, or the volumes would stand inside the limit.
    for (size_t i = 0; i < corners.size(); ++i) AddLimitSide(limits, corners[i], corners[(i + 1) % corners.size()]);

    constexpr float kDepth = 400.f;
    // Its top is level with the bottom of the side volumes, at -12, and its middle lies at -212,
    // so a fast fall has 400 m to be noticed in.
    AddLimitVolume(limits.AddChild("Under the world"), {6.f * limit, kDepth, 6.f * limit},
                   kUp * (kLimitBottom - kDepth / 2.f))
        .underWorld = true;
}

}  // namespace content::city
