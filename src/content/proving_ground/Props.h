#pragma once

#include <string_view>

#include "art/geometry/MeshBuilder.h"
#include "engine/core/SceneObject.h"

namespace engine {
class MeshRenderer;
}

namespace Vantor {
enum class CarLightType;
}

/// What the proving ground's builders share.
namespace content::proving_ground {

namespace Palette {
inline constexpr engine::Color kConcrete = engine::Color::Hex(0xb9b4a8), kChalk = engine::Color::Hex(0xf2f0e8),
                               kRed = engine::Color::Hex(0xd2392e), kYellow = engine::Color::Hex(0xf4bf26),
                               kNavy = engine::Color::Hex(0x1c3557), kSteel = engine::Color::Hex(0x9aa1a8),
                               kRubber = engine::Color::Hex(0x1b1b1d), kGraphite = engine::Color::Hex(0x303338),
                               kAsphalt = engine::Color::Hex(0x5a5b60);
}

/// Values for a pen's extras.
inline constexpr engine::Vec4 kMatte{0.f}, kLacquer{0.85f, 0, 0.1f, 0}, kChrome{0.8f, 0, 0.9f, 0};

enum class Finish {
    Object,  ///< casts a shadow and can shine
    Paving,  ///< grainy ground
    Paint,   ///< lies on the paving
};

/// Draws what the builder holds on `object`, and empties the builder.
engine::MeshRenderer& Show(engine::SceneObject& object, art::MeshBuilder& mesh, Finish finish = Finish::Object);
/// The same on a new child, with a collider of the same triangles.
engine::SceneObject& AddSolid(engine::SceneObject& parent, std::string name, art::MeshBuilder& mesh, Finish finish,
                              int layer);

/// A level rectangle, facing up.
void Slab(art::MeshBuilder& mesh, engine::Rect area, float height = 0.f);
/// A lettered board that is read from -z.
void AddBoard(engine::SceneObject& parent, engine::Pose pose, engine::Vec2 size, std::string_view text);
/// One on two posts, standing at `position`.
void AddSign(engine::SceneObject& parent, engine::Vec3 position, float heading, std::string_view text);

/// A spoked wheel around the x axis.
void DrawWheel(art::MeshBuilder& mesh, float radius, float width, float rimRadius, engine::Color rim);
/// The outline of a thin arc; its ends are degrees from straight up.
art::Outline Mudguard(engine::Vec2 center, float radius, float from, float to);
/// A lens that CarLighting switches.
void AddLamp(engine::SceneObject& parent, engine::Vec3 position, engine::Vec3 size, Vantor::CarLightType type,
             engine::Color color);

}  // namespace content::proving_ground
