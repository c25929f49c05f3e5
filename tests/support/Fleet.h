#pragma once

#include <string_view>

#include "engine/data/Json.h"
#include "engine/render/Material.h"
#include "support/TestCar.h"

namespace test {

/// A garage entry for the vehicle of that data file, with this JSON text as its "customs" if there is any.
engine::Json GarageEntry(std::string_view customs = {}, std::string_view vehicle = "pitanga");
/// Brings the entry's car into the running game and lets it settle with its customs on.
engine::SceneObject& ShowCar(engine::Json entry = GarageEntry(), engine::Vec3 position = engine::kZero);
/// The material that the first object of that name is drawn with.
engine::Material& MaterialOn(engine::SceneObject& car, std::string_view objectName, int slot = 0);
engine::SceneObject& PartOf(engine::SceneObject& car, std::string_view objectName);

/// The whole game, on an empty floor.
struct OnAnEmptyLot : testing::Test {
    OnAnEmptyLot();
};

}  // namespace test
