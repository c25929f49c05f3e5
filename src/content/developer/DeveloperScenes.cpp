#include "content/developer/DeveloperScenes.h"

#include "art/geometry/MeshBuilder.h"
#include "content/sky/SkyBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "media_tools/debug/Glimra.h"

using namespace engine;

namespace content {
namespace {

constexpr float kNoonHour = 12.f;

void AddCamera(Vec3 at, Vec3 lookAt) {
    SceneObject& object = SceneObject::Create("Main Camera");
    object.SetTag(Camera::kMainTag);
    object.transform().SetPosition(at);
    object.transform().LookAt(lookAt);
    object.Add<Camera>();
    object.Add<AudioListener>();
}

SceneObject& AddShape(std::string name, Vec3 at, Color color, const std::function<void(art::MeshBuilder&)>& shape) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.transform().SetPosition(at);
    art::MeshBuilder mesh;
    shape(mesh);
    object.Add<MeshRenderer>(mesh.Build(), Material::Lit(color, 0.3f));
    return object;
}

/// A lit stage: sky, a floor of tiles and a camera.
void AddStage(Vec3 cameraAt, Vec3 lookAt) {
    AddSky(kNoonHour);
    AddShape("Floor", {}, Color(0.55f, 0.52f, 0.47f), [](art::MeshBuilder& mesh) {
        mesh.Box({0.f, -0.05f, 0.f}, {24.f, 0.1f, 24.f});
    });
    AddCamera(cameraAt, lookAt);
}

/// The toolkit's demo: a cube that the drawings are placed around, the chronometers' report in the log, and log lines
/// and gizmos on the editor platform.
void BuildDebugDrawing() {
    AddStage({0.f, 2.5f, -7.f}, {0.f, 1.f, 0.f});
    SceneObject& cube = AddShape("Demo cube", {2.5f, 0.5f, 0.f}, Color(0.95f, 0.62f, 0.2f),
                                 [](art::MeshBuilder& mesh) { mesh.Box({}, Vec3(1.f)); });
    auto& demo = SceneObject::Create("Glimra demo").Add<GlimraNS::Demo>();
    demo.go = cube;
    demo.pitch = 15.f;
}

}  // namespace

void RegisterDeveloperScenes() {
    Scenes::Register("DebugDrawing", BuildDebugDrawing);
}

}  // namespace content
