#include "content/city/CityScene.h"

#include <future>

#include "content/characters/PlayerSetup.h"
#include "content/city/CityPlaces.h"
#include "content/city/CityTraffic.h"
#include "content/city/Routes.h"
#include "content/city/StreetMap.h"
#include "content/city/scenery/Town.h"
#include "content/jobs/Jobs.h"
#include "content/map/MapBuilder.h"
#include "content/shell/ShellScenes.h"
#include "content/sky/SkyBuilder.h"
#include "engine/core/Scene.h"

namespace content {

using namespace engine;
using namespace city;

namespace {

void BuildCity() {
    const CityLayout& layout = CityLayout::Shared();
    AddGameplayBasics();
    AddSky();
    AddTown();
    AddWorldLimits(layout);
    AddPlaces(layout);
    AddTraffic(layout);
    AddGameMap();
    AddJobs();
    PlacePlayer(layout.Spawn());
}

}  // namespace

void RegisterCity() {
    CityLayout::Shared();
    Scenes::Register(kCityScene, BuildCity);
}

void AddTown() {
    const CityLayout& layout = CityLayout::Shared();
    SceneObject& town = SceneObject::Create("Town");
    // These two are made on threads of their own meanwhile.
 auto surfaces = std::async(std::launch::async, [&] { return PaintSurfaces(layout.plan.signs); });
    AddNavigationMesh(layout, town);
    AddStreetMap(layout, town);

    Scenery scenery(layout, town);
    LayGround(scenery);
    PaintRoads(scenery);
    AddSea(scenery);
    RaiseBuildings(scenery);
    RaiseLandmarks(scenery);
    PlantTrees(scenery);
    PlaceStreetFurniture(scenery);
    scenery.Publish(surfaces.get());
}

}  // namespace content
