#include "content/city/CityScene.h"

#include <future>
#include <optional>

#include "content/characters/PlayerSetup.h"
#include "content/city/CityPlaces.h"
#include "content/city/CityTraffic.h"
#include "content/city/Radars.h"
#include "content/city/Routes.h"
#include "content/city/StreetMap.h"
#include "content/city/scenery/Town.h"
#include "content/city/scenery/TownRenderer.h"
#include "content/jobs/Jobs.h"
#include "content/map/MapBuilder.h"
#include "content/media/PhotoScreens.h"
#include "content/progression/ProgressionScreens.h"
#include "content/shell/ShellScenes.h"
#include "content/sky/SkyBuilder.h"
#include "engine/core/Scene.h"
#include "engine/render/Quality.h"

namespace content {

using namespace engine;
using namespace art;
using namespace art::city;
using namespace city;

namespace {

std::shared_ptr<const Scenery> GatherScenery(const CityLayout& layout) {
    const auto scenery = std::make_shared<Scenery>(layout);
    for (const auto pass : {PaintRoads, DotTheSea, RaiseBuildings, RaiseLandmarks, PlantTrees, PlaceStreetFurniture})
        pass(*scenery);
    return scenery;
}

/// On a thread of its own, with its own copy of the signs.
std::shared_ptr<Texture> PaintTown(const std::vector<SignPlan>& signs, float detail) {
    if (TownBuildHooks::beforePainting) TownBuildHooks::beforePainting();
    auto surfaces = PaintSurfaces(signs, detail);
    if (TownBuildHooks::afterPainting) TownBuildHooks::afterPainting();
    return surfaces;
}

void BuildCity() {
    const CityLayout& layout = CityLayout::Shared();
    AddGameplayBasics();
    AddSky();
    AddTown();
    AddWorldLimits(layout);
    AddPlaces(layout);
    AddRadars(layout);
    AddTraffic(layout);
    AddGameMap();
    AddJobs();
    AddJobTutorials();
    AddPhotoMode();
    AddSpeedLines();
    AddOpenWorldProgression();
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
    // These two are made on threads of their own meanwhile. The texture is large, and is kept for the next visit unless
    // the quality asks for another size. The painting owns its copy of the signs, since the layout dies with the assets
    // while it may still be running.
    struct Painting {
        float detail;
        std::shared_future<std::shared_ptr<Texture>> surfaces;
    };
    static std::optional<Painting> painting;
    if (const float detail = Quality::Current().textureDetail; !painting || painting->detail != detail) {
        painting.reset();
        painting = {detail, std::async(std::launch::async, PaintTown, layout.plan.signs, detail).share()};
    }
    const auto surfaces = painting->surfaces;
    AddNavigationMesh(layout, town);
    AddStreetMap(layout, town);

    const TownMaterials materials;
    LayGround(layout, town, materials.ground);
    AddSea(layout.land(), town);
    AddSwimmingArea(layout.land(), town);
    town.Add<TownRenderer>().Build(GatherScenery(layout), materials);
    if (TownBuildHooks::beforeWaiting) TownBuildHooks::beforeWaiting();
    materials.SetSurfaces(surfaces.get());
}

}  // namespace content
