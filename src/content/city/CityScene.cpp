#include "content/city/CityScene.h"

#include "content/city/Routes.h"
#include "content/city/StreetMap.h"
#include "content/city/scenery/Town.h"
#include "content/shell/ShellScenes.h"
#include "engine/core/Scene.h"

namespace content {

using namespace engine;
using namespace city;

namespace {

void BuildCity() {
    AddTown();
}

}  // namespace

void RegisterCity() {
    CityLayout::Shared();
    Scenes::Register(kCityScene, BuildCity);
}

void AddTown() {
    const CityLayout& layout = CityLayout::Shared();
    SceneObject& town = SceneObject::Create("Town");
    // First, so that it is built on its thread meanwhile.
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
    scenery.Publish();
}

}  // namespace content
