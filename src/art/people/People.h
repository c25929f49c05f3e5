#pragma once

#include <string_view>

#include "engine/core/Template.h"

/// Ready-made people, by the id of their look in assets/characters/looks.json.
namespace art::People {

/// States of a person's animator. Standing, the origin is on the ground between the feet; seated, it is on the cushion
/// under the hips. Either way the person faces +z.
inline constexpr const char* kStanding = "idle";
inline constexpr const char* kHailing = "hail";
inline constexpr const char* kSeated = "sit_idle";
inline constexpr const char* kDriving = "drive";
/// A car washer's: with the hose, wiping a side, and wiping low.
inline constexpr const char* kHosing = "Lavando";
inline constexpr const char* kWiping = "passando pano";
inline constexpr const char* kWipingLow = "passando pano baixo";

bool HasLook(std::string_view look);

/// Gives `root` a skeleton, a dressed body and an Animator that starts in `state`. An unknown look throws.
void Build(engine::SceneObject& root, std::string_view look, std::string_view state = kStanding);
engine::Template Figure(std::string_view look, std::string_view state = kStanding);

}  // namespace art::People
