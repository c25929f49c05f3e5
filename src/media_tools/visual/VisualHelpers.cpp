/*
 * Breaks a mesh into separate wedge objects, builds a light cone mesh from an angle and a range,
 * and holds four small components that turn an object, refresh a graphic or load a scene. The
 * components share no state and do not call each other. The two mesh builders do all their work in
 * a single call, while the turning and refreshing ones act on every update.
 */
#include "media_tools/visual/VisualHelpers.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"

using namespace engine;

void MeshExplosion::Start() {
    if (explodeOnStart) Explode();
}

void MeshExplosion::Explode() {
    Explode(transform());
}

// Makes one new object per triangle, at the target's position and rotation, with the target's
// material. A target without a mesh is left alone after a warning.
void MeshExplosion::Explode(Transform& target) {
    const Ref<MeshRenderer> renderer = target.object().Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) return Log::Warning("{} has no mesh to break", target.object().Name());
    const Mesh& mesh = *renderer->mesh;
    const Vec3 size = renderer->WorldBounds().Size();
    // The wedge's depth is 22% of the mean side of the world bounds: sides of 2, 1 and 3 have a
    // mean of 2 and give 0.44.
    const float depth = (size.x + size.y + size.z) / 3.f * 0.22f;
    // UVs and normals are used only when there is one for each position; otherwise the vertex
    // indices below could run past their end.
    const bool hasUvs = mesh.uvs.size() == mesh.positions.size();
    const bool hasNormals = mesh.normals.size() == mesh.positions.size();
    // The bound skips an incomplete last triangle: 7 indices give two wedges.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t ia = mesh.indices[i], ib = mesh.indices[i + 1], ic = mesh.indices[i + 2];
        const Vec3 a = mesh.positions[ia], b = mesh.positions[ib], c = mesh.positions[ic];
        const Vec2 ua = hasUvs ? mesh.uvs[ia] : Vec2(0.f), ub = hasUvs ? mesh.uvs[ib] : Vec2(0.f),
                   uc = hasUvs ? mesh.uvs[ic] : Vec2(0.f);
        Vec3 face = hasNormals ? mesh.normals[ia] + mesh.normals[ib] + mesh.normals[ic] : Vec3(0.f);
        // Missing normals, or ones that cancel out, have no direction to normalise. The zero
        // vector then leaves the apex in the triangle's own plane.
        face = Length(face) > 1e-5f ? face / Length(face) : Vec3(0.f);
        const Vec3 d = (a + b + c) / 3.f - face * depth;

        auto piece = std::make_shared<Mesh>();
        // Twelve vertices for four corners: no two faces share one, so each face can have its own
        // normals and UVs.
        piece->positions = {a, b, c, a, b, d, a, c, d, b, c, d};
        piece->uvs = {ua, ub, uc, ua, ub, uc, ua, uc, uc, ua, ub, ua};
        // The second and fourth faces are listed backwards so that all four wind the same way. The
        // front runs a to b, so its neighbour d, b, a runs b to a along the shared edge.
        piece->indices = {0, 1, 2, 5, 4, 3, 6, 7, 8, 11, 10, 9};
        piece->RecalculateNormals();
        piece->RecalculateTangents();
        piece->Changed();

        SceneObject& object = SceneObject::Create("piece");
        object.SetTag(kPieceTag);
        object.transform().SetPose(target.Position(), target.Rotation());
        object.Add<MeshRenderer>(piece, renderer->GetMaterial());
    }
    // Comes last, because the loop still reads the target's renderer, mesh and pose.
    Destroy(target.object());
}

bool VolumetricLightMesh::Generate() {
    // Must come before the arrays are sized and the angle is divided by `quality`.
    if (quality < 1) {
        Log::Error("{}: a light cone needs a quality of at least 1, not {}", object().Name(), quality);
        return false;
    }
    Ref<Light> light = lightSource ? lightSource : object().Get<Light>();
    float angle = spotAngle, reach = range;
    if (useLightVariables && light) {
        angle = light->spotAngle;
        reach = light->range;
    }
    // Radius per metre along the cone's local z axis. At 30 degrees this is tan(15), about 0.268,
    // so the ring at 2 metres has a radius of about 0.54.
    const float t = std::tan(angle * 0.5f * kDegToRad);
    auto mesh = std::make_shared<Mesh>();
    // One point more than there are segments: the last lies on the first but has u = 0 instead of
    // 1, so the texture closes without running backwards. A quality of 10 gives 11 points a ring
    // and 22 in all.
    const int ring = quality + 1;
    mesh->positions.resize(2 * ring);
    mesh->uvs.resize(2 * ring);
    for (int i = 0; i <= quality; ++i) {
        const float theta = -float(i) * 360.f / float(quality) * kDegToRad;
        const auto point = [&](float d) { return Vec3(std::cos(theta) * d * t, std::sin(theta) * d * t, d); };
        mesh->positions[i] = point(startOffset);
        mesh->positions[i + ring] = point(reach);
        const float u = 1.f - float(i) / float(quality);
        mesh->uvs[i] = {u, 1.f};
        mesh->uvs[i + ring] = {u, 0.f};
        if (debug) Log::Info("Light cone UV {} {}", mesh->uvs[i].x, mesh->uvs[i].y);
    }
    for (int s = 0; s < quality; ++s) {
        // Near points come first and far ones start at `ring`. For a quality of 10, segment 0
        // joins 0 and 1 to 11 and 12.
        const auto near = std::uint32_t(s), far = std::uint32_t(s + ring);
        mesh->indices.insert(mesh->indices.end(), {near, far, far + 1, far + 1, near + 1, near});
    }
    mesh->RecalculateNormals();
    mesh->Changed();
    vertices = mesh->positions;
    if (const Ref<MeshRenderer> renderer = object().Get<MeshRenderer>()) renderer->mesh = mesh;
    return true;
}

void RotateAutomatic::Update() {
    if (!rotate) return;
    const Vec3 euler = transform().EulerAngles();
    // Pitch is kept, but roll is set to 0 on every update.
    transform().SetEulerAngles({euler.x, euler.y + speed * Time::RealDelta(), 0.f});
}

void SelfRotation::Update() {
    // Multiplying on the right applies the turn in the object's own frame, so a tilted object
    // spins about its tilted axis.
    transform().SetRotation(transform().Rotation() * Euler(0.f, Speed * Time::Delta(), 0.f));
}

void SetDirty::Update() {
    if (m_graphic) m_graphic->SetVerticesDirty();
}

void OpenSceneManager::OpenScene(const std::string& name) {
    Scenes::Load(name);
}
