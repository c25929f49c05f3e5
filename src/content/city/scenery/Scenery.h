#pragma once

#include <map>

#include "content/city/layout/CityLayout.h"
#include "content/city/scenery/CityMesh.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"

namespace content::city {

class Scenery;

/// The meshes that one square of the town is merged into.
struct Chunk {
    CityMesh shell;    ///< seen from any distance
    CityMesh detail;   ///< added from close by
    CityMesh cutouts;  ///< likewise, and seen from both sides: leaves, railings, awnings
    CityMesh paint;    ///< likewise, without a shadow: what lies on the ground, and wires
    CityMesh grass;    ///< likewise, on devices that can afford it
    CityMesh distant;  ///< stands in for all those from afar
    engine::SceneObject* posts = nullptr;  ///< carries their colliders
};

struct Lamp {
    engine::Color color = engine::Color::Hex(0xffcf8c);
 float range = 15.f;  ///< of its pool of light
    float halo = 2.4f;
 float intensity = 1.6f;
};

/// One thing being added to the town, in its own frame. Finish it before starting the next.
class Sketch {
public:
    Sketch(Scenery& scenery, const engine::Pose& pose);

    void Solid(engine::Rect area, float bottom, float top);
    /// A solid upright, such as a trunk or a pole.
    void Post(engine::Vec2 at, float radius, float height);
    /// A light that burns at night.
    void Light(engine::Vec3 at, const Lamp& lamp = {});
    /// One of the signs of a group in the plan, taken in turn.
    int NextSign(std::string_view group);
    engine::Vec3 ToLocal(engine::Vec3 world) const {
        return engine::Inverse(pose_.rotation) * (world - pose_.position);
    }

    Chunk& chunk;
 CityMesh &shell, &detail, &cutouts, &paint, &grass, &distant;
    engine::Random& random;

private:
    engine::Vec3 ToWorld(engine::Vec3 local) const { return pose_.position + pose_.rotation * local; }

    Scenery& scenery_;
    engine::Pose pose_;
    engine::SceneObject* solids_ = nullptr;
};

/// Gathers what the town looks like into a few meshes with levels of detail, and puts them in the scene.
class Scenery {
public:
    Scenery(const CityLayout& layout, engine::SceneObject& root);

    Sketch At(const engine::Pose& pose) { return {*this, pose}; }
    /// On the ground, with -z towards `facing`.
    Sketch At(engine::Vec2 position, engine::Vec2 facing);
    /// These two are drawn on in world space.
    CityMesh& GroundAt(engine::Vec2 position);
    CityMesh& PaintAt(engine::Vec2 position);

    /// Adds the renderers, drawn with the texture of `PaintSurfaces`.
 void Publish(std::shared_ptr<engine::Texture> surfaces);

    const CityLayout& layout;
    engine::SceneObject& root;

private:
    friend class Sketch;
    using Cell = std::pair<int, int>;

    Chunk& ChunkAt(engine::Vec2 position);

    std::map<Cell, Chunk> chunks_;
    std::map<Cell, CityMesh> ground_;
    std::map<std::string, std::size_t, std::less<>> signsUsed_;
    engine::Random random_;
    engine::SceneObject &solids_, &posts_, &lamps_;
};

}  // namespace content::city
