#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/math/Color.h"

namespace art {

/// Everything that sets one person apart from another.
struct PersonLook {
    enum class Hair { Receding, Crop, Short, Curly, Bob, Long, Ponytail, Bun };
    enum class Beard { None, Moustache, Full };
    enum class Glasses { None, Clear, Dark };
    enum class Hat { None, Cap, Straw };
    enum class Top { Tank, Tee, Polo, Shirt, Jacket };
    enum class Bottom { Trousers, Shorts, Skirt, LongSkirt };
    enum class Shoes { Closed, Sandals };

    bool female = false;
    float height = 1.8f;  ///< metres
    float build = 0.35f;  ///< 0 is slight, 1 is stout
    engine::Color skin, eyeColor;

    Hair hair = Hair::Short;
    engine::Color hairColor;
    Beard beard = Beard::None;
    Glasses glasses = Glasses::None;
    engine::Color glassesColor = engine::Color::Hex(0x23201F);  ///< the frame
    Hat hat = Hat::None;
    engine::Color hatColor;

    Top top = Top::Tee;
    engine::Color topColor;
    engine::Color trimColor;              ///< collar and cuffs; the shirt under a jacket
    std::optional<engine::Color> stripe;  ///< across the chest; the tie under a jacket
    Bottom bottom = Bottom::Trousers;
    engine::Color bottomColor;
    Shoes shoes = Shoes::Closed;
    engine::Color shoeColor, soleColor;
};

/// The looks of assets/characters/looks.json by id, read on first use.
const std::map<std::string, PersonLook, std::less<>>& PersonLooks();

}  // namespace art
