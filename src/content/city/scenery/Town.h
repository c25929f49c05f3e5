#pragma once

#include "content/city/scenery/Scenery.h"
#include "engine/render/Material.h"

/// The passes that draw the layout, one file each.
namespace content::city {

/// Roads, pavements and land, with their colliders.
void LayGround(const art::city::CityLayout& layout, engine::SceneObject& root, const engine::MaterialPtr& material);
void AddSea(const art::city::Land& land, engine::SceneObject& root);
/// The deep water off the pier's steps, where the walker swims.
void AddSwimmingArea(const art::city::Land& land, engine::SceneObject& root);

void PaintRoads(Scenery& scenery);
/// Islands, boats and buoys.
void DotTheSea(Scenery& scenery);
void RaiseBuildings(Scenery& scenery);
void RaiseLandmarks(Scenery& scenery);
void PlantTrees(Scenery& scenery);
void PlaceStreetFurniture(Scenery& scenery);

/// An iron lantern on a post.
void GardenLamp(Sketch& sketch, engine::Vec2 at = {});

// Colours that several passes share.
/// The plot of the plan where the energy company stands.
inline constexpr std::string_view kEnergyCompanyPlot = "Energy company";

inline constexpr engine::Color kConcrete = engine::Color::Hex(0xbdb7ab), kWhitewash = engine::Color::Hex(0xfaf5e9);
inline constexpr engine::Color kTerracotta = engine::Color::Hex(0xd06a3c), kIronwork = engine::Color::Hex(0x2c3230);
inline constexpr engine::Color kTimber = engine::Color::Hex(0x9a6a40), kLawn = engine::Color::Hex(0x74a644);

}  // namespace content::city
