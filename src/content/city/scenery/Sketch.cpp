/*
 * Gives a drawing its own frame in a chunk: the meshes get the pose through their pens, and
 * colliders, lamps and other objects get it through pose_ or ToWorld. The scene methods do nothing
 * when the chunk has no fixtures, so the same drawing also runs on a worker that builds meshes
 * only. Random numbers and turn counters live in the chunk and carry over from one sketch to the
 * next.
 */
#include "content/city/scenery/Sketch.h"

#include "engine/data/DataFile.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "jobs_world/day_night/WorldLightObject.h"
#include "shell/Layers.h"

namespace content::city {

using namespace engine;

static void AddBox(SceneObject& object, Rect area, float bottom, float top) {
    object.Add<BoxCollider>(Vec3(area.width, top - bottom, area.height),
                            Vec3(area.Center().x, (bottom + top) / 2.f, area.Center().y));
}

Sketch::Sketch(const art::city::CityLayout& layout, Chunk& chunk, const Pose& pose)
    : layout(layout),
      shell(chunk.shell),
      detail(chunk.detail),
      cutouts(chunk.cutouts),
      paint(chunk.paint),
      grass(chunk.grass),
      distant(chunk.distant),
      random(chunk.random),
      chunk_(chunk),
      pose_(pose) {
    const art::MeshBuilder::Pen fresh{.transform = Trs(pose.position, pose.rotation)};
    // The meshes are shared by the whole chunk, so without this a piece would start with the
    // transform and finish left by the one before.
    for (art::city::CityMesh* mesh : {&shell, &detail, &cutouts, &paint, &grass, &distant}) mesh->pen = fresh;
}

void Sketch::Solid(Rect area, float bottom, float top) {
    if (!chunk_.fixtures) return;
    // Made on first use and kept, so that all boxes of one drawing sit on one object.
    if (!solids_) solids_ = &chunk_.fixtures->AddChild("Building", pose_.position, pose_.rotation);
    AddBox(*solids_, area, bottom, top);
}

void Sketch::Deck(Rect area, float bottom, float top) {
    if (!chunk_.fixtures) return;
    // A new object each time, because the bridge layer must not spread to the drawing's other
    // solids.
    SceneObject& deck = chunk_.fixtures->AddChild("Deck", pose_.position, pose_.rotation);
    deck.SetLayer(KorvelStudios::Layers::kBridge);
    AddBox(deck, area, bottom, top);
}

void Sketch::Post(Vec2 at, float radius, float height) {
    if (!chunk_.fixtures) return;
    // One object carries the posts of all the chunk's drawings. It has no pose of its own from any
    // of them, so each capsule is placed with ToWorld. Radius 0.1 and height 4 give a length of
    // 4.2 about y = 1.9, from -0.2 up to 4.
    if (!chunk_.posts) {
        chunk_.posts = &chunk_.fixtures->AddChild("Posts");
        chunk_.posts->SetLayer(KorvelStudios::Layers::kProps);
    }
    // Sunk, so that its rounded foot is no ramp.
    chunk_.posts->Add<CapsuleCollider>(radius, height + 2.f * radius, ToWorld({at.x, height / 2.f - radius, at.y}));
}

SceneObject* Sketch::SwitchedLight(Vec3 at, const Lamp& lamp) {
    if (!chunk_.fixtures) return nullptr;
    SceneObject& object = chunk_.fixtures->AddChild("Lamp", ToWorld(at));
    auto& light = object.Add<engine::Light>();
    light.type = LightType::Pool;
    light.color = lamp.color;
    light.range = lamp.range;
    light.haloSize = lamp.halo;
    light.intensity = lamp.intensity;
    return &object;
}

SceneObject* Sketch::Light(Vec3 at, const Lamp& lamp) {
    SceneObject* object = SwitchedLight(at, lamp);
    // This component is the sole difference from SwitchedLight.
    if (object) object->Add<KorvelStudios::WorldLightObject>();
    return object;
}

SceneObject* Sketch::Fixture(std::string name, Vec3 at) {
    if (!chunk_.fixtures) return nullptr;
    return &chunk_.fixtures->AddChild(std::move(name), ToWorld(at), pose_.rotation);
}

int Sketch::NextSign(std::string_view group) {
    const std::vector<art::city::SignPlan>& signs = layout.plan.signs;
    const int count = int(std::ranges::count(signs, group, &art::city::SignPlan::group));
    // Also keeps InTurn from dividing by zero.
    if (count == 0) throw DataError(fmt::format("city/signs.json: {}: expected at least one sign", group));
    // Adds the turn to the index of the group's first sign, so signs of a group must be adjacent
    // in the plan: three signs from index 5 give 5, 6 or 7.
    return int(std::ranges::find(signs, group, &art::city::SignPlan::group) - signs.begin()) + InTurn(group, count);
}

int Sketch::InTurn(std::string_view series, int count) {
    // The start is stored on the first call for a series, but the random number is drawn on every
    // call, so each call advances the chunk's stream. The count rises before the remainder is
    // taken: a start of 2 out of 3 yields 0, 1, 2, 0.
    return ++chunk_.turns.try_emplace(std::string(series), random.Range(0, count)).first->second % count;
}

}  // namespace content::city
