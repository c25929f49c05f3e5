#pragma once

#include "art/geometry/MeshBuilder.h"

namespace engine {
class DataNode;
}

namespace art {

/// What lights a lens. The numbers are those of assets/shaders/car_channels.glsl.
enum class Lamp { None, Tail, Brake, Reverse, LowBeam, HighBeam, Fog, Daytime, BlinkLeft, BlinkRight };

/// What a piece of a vehicle is made of. It goes into the vertices, so that one material draws them all.
struct Finish {
    engine::Color color;
    float gloss = 0.f, metal = 0.f;
    bool painted = false;  ///< takes the vehicle's colour and skin
    Lamp lamp = Lamp::None;
    bool roundLens = false;

    /// Sets the pen to it. A right indicator drawn with a mirroring pen becomes the left one.
    void Dip(MeshBuilder& mesh) const;
    /// Reads back from a vertex's extras what Dip put there.
    static bool IsPainted(engine::Vec4 extras) { return extras.w == 0.f; }
    static Lamp LampOf(engine::Vec4 extras);
};

/// By name, such as "chrome".
void ReadData(const engine::DataNode& node, Finish& finish);

namespace finishes {

using engine::Color;

inline constexpr Finish kPaint{engine::kWhite, 0.96f, 0.f, true};
inline constexpr Finish kPlastic{Color::Hex(0x2b2d31), 0.45f};
inline constexpr Finish kPianoBlack{Color::Hex(0x0c0d0f), 0.92f};
inline constexpr Finish kVoid{Color::Hex(0x0a0a0b)};
inline constexpr Finish kChrome{Color::Hex(0xe4e7ea), 0.95f, 0.65f};
inline constexpr Finish kAlloy{Color::Hex(0xb4b8bd), 0.6f, 0.45f};
inline constexpr Finish kGunmetal{Color::Hex(0x4a4e55), 0.8f, 0.6f};
inline constexpr Finish kDashboard{Color::Hex(0x43464d), 0.1f};
inline constexpr Finish kBedLiner{Color::Hex(0x4a4d52), 0.3f};
inline constexpr Finish kCarpet{Color::Hex(0x3a3c41)};
inline constexpr Finish kDarkGlass{Color::Hex(0x18222b), 0.95f};
inline constexpr Finish kMirror{Color::Hex(0xa9bccf), 1.f, 0.9f};
inline constexpr Finish kPlate{Color::Hex(0xf2f2ee), 0.3f};
inline constexpr Finish kRubber{Color::Hex(0x1d1d1f), 0.15f};
inline constexpr Finish kBrakeLens{Color::Hex(0x7c0c12), 0.9f, 0.f, false, Lamp::Brake};
inline constexpr Finish kIndicator{Color::Hex(0xb9701c), 0.9f, 0.f, false, Lamp::BlinkRight};

}  // namespace finishes

}  // namespace art
