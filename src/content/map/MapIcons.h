#pragma once

#include <string>

#include "engine/core/Template.h"
#include "engine/math/Color.h"

namespace engine {
class Texture;
}
namespace KorvelStudios::Game::Map {
class WorldMapIcon;
}

namespace content {

/// A symbol of the icon font on a coloured disc.
struct MapIconLook {
    std::string symbol;
    engine::Color color;
    std::string name;  ///< shown when it is tapped; may be empty
    bool canHide = true;
};

/// A new child of `place` that shows it on the maps.
KorvelStudios::Game::Map::WorldMapIcon& AddMapIcon(engine::SceneObject& place, const MapIconLook& look);
/// Gives `object` the looks of an icon, for an icon component of its own kind already on it.
KorvelStudios::Game::Map::WorldMapIcon& MakeMapIcon(engine::SceneObject& object, const MapIconLook& look,
                                                    KorvelStudios::Game::Map::WorldMapIcon& icon);
/// Makes it the template "Minimap/Icons/NAME".
void RegisterMapIcon(const std::string& name, const MapIconLook& look);

/// Each picture is painted once.
namespace MapPictures {
std::shared_ptr<engine::Texture> Disc(const std::string& symbol, engine::Color color);
std::shared_ptr<engine::Texture> PlayerArrow();
/// Its point is at the bottom.
std::shared_ptr<engine::Texture> Pin();
std::shared_ptr<engine::Texture> Dot();
}  // namespace MapPictures

}  // namespace content
