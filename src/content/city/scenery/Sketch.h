#pragma once

#include <map>

#include "art/city/layout/CityLayout.h"
#include "art/city/surfaces/CityMesh.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"

namespace content::city {

/// One square of the town while it is being drawn. Drawing it again gives the same meshes.
struct Chunk {
    engine::Rect area;
    engine::Random random;
    /// Where its colliders and lamps go. Without it nothing touches the scene, and any thread may draw.
    engine::SceneObject* fixtures = nullptr;

    art::city::CityMesh shell;    ///< seen from any distance
    art::city::CityMesh detail;   ///< added from close by
    art::city::CityMesh cutouts;  ///< likewise, and seen from both sides: leaves, railings, awnings
    art::city::CityMesh paint;    ///< likewise, without a shadow: what lies on the ground, and wires
    art::city::CityMesh grass;    ///< likewise, on devices that can afford it
    art::city::CityMesh distant;  ///< stands in for all those from afar

    engine::SceneObject* posts = nullptr;
    std::map<std::string, int, std::less<>> turns;  ///< how far each series has counted
};

struct Lamp {
    engine::Color color = engine::Color::Hex(0xffcf8c);
    float range = 15.f;  ///< of its pool of light
    float halo = 2.4f;
    float intensity = 1.6f;
};

/// One thing being drawn into a chunk, in its own frame.
class Sketch {
public:
    Sketch(const art::city::CityLayout& layout, Chunk& chunk, const engine::Pose& pose);

    void Solid(engine::Rect area, float bottom, float top);
    /// A solid that is driven on, over water.
    void Deck(engine::Rect area, float bottom, float top);
    /// A solid upright, such as a trunk or a pole.
    void Post(engine::Vec2 at, float radius, float height);
    /// A light that burns at night. Null when the chunk is drawn without the scene.
    engine::SceneObject* Light(engine::Vec3 at, const Lamp& lamp = {});
    /// A light that something else switches; null without the scene.
    engine::SceneObject* SwitchedLight(engine::Vec3 at, const Lamp& lamp);
    /// An object of the scene at a point of this drawing; null without the scene.
    engine::SceneObject* Fixture(std::string name, engine::Vec3 at);
    /// Counts round from a random start, so that neighbours that ask differ.
    int InTurn(std::string_view series, int count);
    /// One of the signs of a group in the plan, taken in turn.
    int NextSign(std::string_view group);

    engine::Vec3 ToLocal(engine::Vec3 world) const {
        return engine::Inverse(pose_.rotation) * (world - pose_.position);
    }
    bool InChunk(engine::Vec2 point) const { return chunk_.area.Contains(point); }

    const art::city::CityLayout& layout;
    art::city::CityMesh &shell, &detail, &cutouts, &paint, &grass, &distant;
    engine::Random& random;

private:
    engine::Vec3 ToWorld(engine::Vec3 local) const { return pose_.position + pose_.rotation * local; }

    Chunk& chunk_;
    engine::Pose pose_;
    engine::SceneObject* solids_ = nullptr;
};

}  // namespace content::city
