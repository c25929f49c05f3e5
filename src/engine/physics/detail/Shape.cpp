/*
 * Builds the Bullet geometry for a collider at its scaled size. MakeShape picks a maker by the
 * collider's type, the maker fills in the geometry and its offset, and a geometry left null means
 * there is nothing to collide with. Boxes and capsules can come from a cache that holds them
 * weakly, so they live as long as some shape uses them. Bullet only points at mesh and terrain
 * data, which is therefore kept alive in `held`.
 */
#include "engine/physics/detail/Shape.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <LinearMath/btConvexHullComputer.h>
#include <map>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Terrain.h"

namespace engine::detail {
namespace {

/// Convex shapes are rounded off by this much, which keeps shallow contacts on the cheap path.
constexpr float kMargin = 0.01f;
// The least half extent of a box: one with a size of 0 on an axis still comes out 0.002 thick.
constexpr float kThinnest = 0.001f;

/// The shared geometries by kind, layer and size. Entries whose geometry has gone are swept out now and then.
class SharedGeometry {
public:
    template <class Make>
    std::shared_ptr<btCollisionShape> Get(int kind, int layer, const btVector3& size, const Make& make) {
        // A new key adds an empty entry, whose lock fails just as an expired one's does, so both
        // cases go on to make the geometry.
        std::weak_ptr<btCollisionShape>& entry = known_[{kind, layer, size.x(), size.y(), size.z()}];
        if (std::shared_ptr<btCollisionShape> geometry = entry.lock()) return geometry;
        std::shared_ptr<btCollisionShape> geometry = make();
        entry = geometry;
        if (++madeSinceSweep_ > std::max<std::size_t>(known_.size(), 256)) {
            // The entry just made survives this, since `geometry` still owns it.
            std::erase_if(known_, [](const auto& known) { return known.second.expired(); });
            madeSinceSweep_ = 0;
        }
        return geometry;
    }

private:
    // Sizes are compared exactly, so two that differ by a rounding error get separate geometries.
    std::map<std::tuple<int, int, btScalar, btScalar, btScalar>, std::weak_ptr<btCollisionShape>> known_;
    std::size_t madeSinceSweep_ = 0;
};

SharedGeometry& Shared() {
    // Never destroyed, as the world that uses them is not.
    static SharedGeometry& shared = *new SharedGeometry;
    return shared;
}

template <class Make>
std::shared_ptr<btCollisionShape> Geometry(bool shared, int kind, int layer, const btVector3& size, const Make& make) {
    return shared ? Shared().Get(kind, layer, size, make) : make();
}

void MakeBox(Shape& shape, const BoxCollider& box, Vec3 scale, int layer, bool shared) {
    // A mirrored scale must not give a negative extent: a size of 2 at a scale of -3 has a half
    // extent of 3.
    const btVector3 half = ToBullet(glm::max(glm::abs(box.Size() * scale) * 0.5f, Vec3(kThinnest)));
    shape.geometry = Geometry(shared, BOX_SHAPE_PROXYTYPE, layer, half, [&] {
        auto geometry = std::make_shared<btBoxShape>(half);
        // Bullet picks a smaller margin by itself for very small boxes, and the minimum keeps that
        // one rather than raising it.
        geometry->setMargin(std::min<btScalar>(geometry->getMargin(), kMargin));
        return geometry;
    });
    // The scale keeps its sign here, so mirroring moves the centre to the other side.
    shape.offset = ToBullet(box.Center() * scale);
}

void MakeSphere(Shape& shape, const SphereCollider& sphere, Vec3 scale) {
    const Vec3 size = glm::abs(scale);
    // A sphere cannot be stretched, so the largest scale counts: a radius of 0.5 at a scale of (1,
    // 2, 1) becomes 1.
    shape.geometry = std::make_shared<btSphereShape>(sphere.Radius() * std::max({size.x, size.y, size.z}));
    shape.offset = ToBullet(sphere.Center() * scale);
}

void MakeCapsule(Shape& shape, const CapsuleCollider& capsule, Vec3 scale, int layer, bool shared) {
    const Vec3 size = glm::abs(scale);
    const float radius = capsule.Radius() * std::max(size.x, size.z);
    // The collider's height includes both round ends and Bullet's does not. A height of 2 with a
    // radius of 0.5 leaves 1 between them, and one too short for its ends becomes a sphere.
    const float height = std::max(capsule.Height() * size.y - 2 * radius, 0.f);
    shape.geometry = Geometry(shared, CAPSULE_SHAPE_PROXYTYPE, layer, {radius, height, 0},
                              [&] { return std::make_shared<btCapsuleShape>(radius, height); });
    shape.offset = ToBullet(capsule.Center() * scale);
}

void MakeHull(Shape& shape, const std::vector<Vec3>& points) {
    btConvexHullComputer corners;
    // Needs at least one point, as the first is addressed directly. The computer keeps only the
    // corners of the hull, and the two zeros ask for no shrinking.
    corners.compute(&points[0].x, sizeof(Vec3), int(points.size()), 0, 0);
    auto hull = std::make_shared<btConvexHullShape>(&corners.vertices[0][0], corners.vertices.size());
    hull->setMargin(kMargin);
    // The hull caches its bounds with the margin included, and setMargin does not refresh them.
    hull->recalcLocalAabb();
    shape.geometry = std::move(hull);
}

void MakeMesh(Shape& shape, const std::shared_ptr<Mesh>& mesh, Vec3 scale, bool convex) {
    // Leaves the geometry null, which MakeShape reports as no shape.
    if (mesh->indices.empty()) return;
    if (convex) {
        std::vector<Vec3> points = mesh->positions;
        // The hull copies its corners, so the convex case needs no `held`.
        for (Vec3& point : points) point *= scale;
        return MakeHull(shape, points);
    }

    // A mesh met at its own size is read where it is, as the town's ground is. One that is only drawn lets its
    // points go once it is on the graphics card, so it is copied like a scaled one.
    const bool copied = scale != kOne || mesh->drawnOnly;
    Shape::Held& held = *(shape.held = std::make_unique<Shape::Held>());
    if (copied) {
        held.vertices = mesh->positions;
        for (Vec3& point : held.vertices) point *= scale;
        held.indices = mesh->indices;
    } else {
        // Shares ownership of the mesh, so that its arrays last as long as the geometry that reads
        // them.
        held.source = mesh;
    }
    // Bullet gets the addresses of these arrays below, so they must not be resized or freed while
    // the geometry lives.
    const std::vector<Vec3>& points = copied ? held.vertices : mesh->positions;
    const std::vector<std::uint32_t>& indices = copied ? held.indices : mesh->indices;
    static_assert(sizeof(int) == sizeof(std::uint32_t), "Bullet reads the indices as int");

    btIndexedMesh part;
    part.m_numTriangles = int(indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = int(points.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(points.data());
    part.m_vertexStride = sizeof(Vec3);
    // The points are floats whatever precision btScalar has.
    part.m_vertexType = PHY_FLOAT;
    held.triangles = std::make_unique<btTriangleIndexVertexArray>();
    held.triangles->addIndexedMesh(part);

    // Left to itself Bullet finds the bounds in six passes over the triangles.
    Bounds bounds;
    for (const Vec3& point : points) bounds.Add(point);
    // Must be set before the shape is constructed, since its constructor looks for ready-made
    // bounds and computes them if there are none.
    held.triangles->setPremadeAabb(ToBullet(bounds.min), ToBullet(bounds.max));
    shape.geometry = std::make_shared<btBvhTriangleMeshShape>(held.triangles.get(), true);
}

void MakeTerrain(Shape& shape, const std::shared_ptr<const TerrainData>& data) {
    if (!data || data->heights.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(data->heights);
    const Int2 grid = data->heightGrid;
    shape.held = std::make_unique<Shape::Held>();
    shape.held->source = data;
    // The extra unit below and above gives level ground some thickness in its bounds. It is the
    // same on both sides, so the middle stays put: heights of 2 to 10 are passed as 1 to 11, with
    // 6 in the middle either way.
    shape.geometry = std::make_shared<btHeightfieldTerrainShape>(grid.x, grid.y, data->heights.data(), lowest - 1.0,
                                                                 highest + 1.0, 1, false);
    // The samples are one more than the cells between them, so 257 samples across 512 units lie 2
    // apart. Each side needs at least two samples.
    shape.geometry->setLocalScaling({data->size.x / btScalar(grid.x - 1), 1, data->size.z / btScalar(grid.y - 1)});
    // Bullet centres a height field on its origin. This offset puts the field's corner at the
    // object's origin and its heights back at their own level.
    shape.offset = {data->size.x / 2.0, (btScalar(lowest) + highest) / 2.0, data->size.z / 2.0};
}

}  // namespace

std::optional<Shape> MakeShape(const Collider& collider, Vec3 scale, bool mustBeConvex, int layer, bool shared) {
    std::optional<Shape> shape(std::in_place);
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        MakeBox(*shape, *box, scale, layer, shared);
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        MakeSphere(*shape, *sphere, scale);
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        MakeCapsule(*shape, *capsule, scale, layer, shared);
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        if (mesh->SharedMesh()) MakeMesh(*shape, mesh->SharedMesh(), scale, mustBeConvex || mesh->Convex());
    } else if (const auto* terrain = dynamic_cast<const TerrainCollider*>(&collider)) {
        // A height field has no convex form, so a terrain that must be convex yields no shape.
        if (!mustBeConvex) MakeTerrain(*shape, terrain->Data());
    }
    if (!shape->geometry) return std::nullopt;
    // Setting this again on a shared geometry changes nothing, because the layer is part of its
    // key.
    shape->geometry->setUserIndex(layer);
    return shape;
}

}  // namespace engine::detail
