#include "media_tools/debug/Glimra.h"
#include "pilot/Pilot.h"

using namespace engine;

// What the developers' tools hold.

namespace pilot {
namespace {

const Reading chronometers("glimra.chronometers", [] { return Json(Glimra::ChronometerCount()); });
const Reading lines("glimra.lines", [] {
    const auto drawer = Scenes::FindAll<GlimraNS::LogDrawer>();
    return Json(drawer.empty() ? 0 : int(drawer.front()->logEntries.size()));
});
const Reading drawings("glimra.drawings", [] {
    const auto drawer = Scenes::FindAll<GlimraNS::GizmoDrawer>();
    return Json(drawer.empty() ? 0 : int(drawer.front()->drawings.size()));
});

}  // namespace
}  // namespace pilot

namespace pilot {
namespace {

/// Pieces of exploded meshes in the scene.
const Reading pieces("scene.pieces", [] { return Json(int(Scenes::FindAllByTag("Explodable").size())); });

}  // namespace
}  // namespace pilot
