#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Shapes.h"

namespace engine {

class Mesh;
class Rigidbody;
struct TerrainData;

namespace detail {
struct Fixture;
}

/// What a surface is like to rub against and to bounce off. Of two surfaces, the lower friction and the higher
/// bounciness count.
struct PhysicsMaterial {
    std::string name;
    float friction = 0.6f;
    float bounciness = 0.f;
};
using PhysicsMaterialPtr = std::shared_ptr<const PhysicsMaterial>;

/// A shape that takes part in collisions and queries, sized by its object's scale. It belongs to the nearest Rigidbody
/// at or above its object; without one it is static and costs nothing while it stays where it is.
///
/// A trigger is not solid. It reports each body and each CharacterMover once, however many colliders they have, and
/// does not report static colliders or other triggers.
class Collider : public Component {
public:
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger) { Change(trigger_, trigger); }
    const PhysicsMaterialPtr& Material() const { return material_; }
    void SetMaterial(PhysicsMaterialPtr material) { Change(material_, std::move(material)); }

    /// Empty for a static collider.
    Ref<Rigidbody> AttachedBody() const;
    /// Empty while the collider is switched off.
    Bounds WorldBounds() const;
    /// `point` itself when it is inside, or while the collider is switched off.
    Vec3 ClosestPoint(Vec3 point) const;

    /// For the physics system. Null while the collider is switched off.
    detail::Fixture* fixture() const { return fixture_->get(); }

protected:
    template <class T>
    void Change(T& setting, T value) {
        setting = std::move(value);
        Reshape();
    }
    void Reshape();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged(const Transform& origin) override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

    bool trigger_ = false;
    PhysicsMaterialPtr material_;
    Transient<std::shared_ptr<detail::Fixture>> fixture_;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = kOne, Vec3 center = kZero) : size_(size), center_(center) {}

    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size) { Change(size_, size); }
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center) { Change(center_, center); }

private:
    Vec3 size_, center_;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = kZero) : radius_(radius), center_(center) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center) { Change(center_, center); }

private:
    float radius_;
    Vec3 center_;
};

/// Stands along its object's y axis. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.f, Vec3 center = kZero)
        : radius_(radius), height_(height), center_(center) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }
    float Height() const { return height_; }
    void SetHeight(float height) { Change(height_, height); }
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center) { Change(center_, center); }

private:
    float radius_, height_;
    Vec3 center_;
};

/// A mesh's triangles, solid from both sides, or its convex hull. On a body and as a trigger it is always the hull.
/// A static one at its mesh's own size reads the mesh where it is rather than a copy: change the vertices only just
/// before `SetSharedMesh`, and make the mesh `drawnOnly` before it is given here, if at all.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<Mesh> mesh = {}, bool convex = false)
        : mesh_(std::move(mesh)), convex_(convex) {}

    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    /// Set the same mesh again after changing its vertices.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { Change(mesh_, std::move(mesh)); }
    bool Convex() const { return convex_; }
    void SetConvex(bool convex) { Change(convex_, convex); }

private:
    std::shared_ptr<Mesh> mesh_;
    bool convex_;
};

/// Static ground. It ignores its object's rotation and scale.
class TerrainCollider final : public Collider {
public:
    explicit TerrainCollider(std::shared_ptr<const TerrainData> data) : data_(std::move(data)) {}

    const std::shared_ptr<const TerrainData>& Data() const { return data_; }

private:
    std::shared_ptr<const TerrainData> data_;
};

}  // namespace engine
