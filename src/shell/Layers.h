#pragma once

/// The project's physics and drawing layers. World code relies on these numbers through fixed masks.
namespace KorvelStudios::Layers {

inline constexpr int kDefault = 0;  ///< buildings and pavements
inline constexpr int kTriggers = 2;
inline constexpr int kRoad = 3;
inline constexpr int kWater = 4;
inline constexpr int kMapIcons = 5;  ///< with the GPS line; only the map cameras draw it
inline constexpr int kProps = 6;
inline constexpr int kTraffic = 7;
inline constexpr int kVehicle = 8;
inline constexpr int kTerrain = 9;
inline constexpr int kBridge = 10;
inline constexpr int kVehicleParts = 11;  ///< panels that hang loose or fell off
inline constexpr int kTrailerCoupler = 12;
inline constexpr int kCharacter = 14;
inline constexpr int kAIDetection = 16;  ///< for queries only
inline constexpr int kStreetMap = 18;    ///< the flat town that the map cameras draw

}  // namespace KorvelStudios::Layers
