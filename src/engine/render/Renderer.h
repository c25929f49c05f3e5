#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/Shapes.h"
#include "engine/render/Material.h"

namespace engine {

class DrawList;
class LodGroup;

enum class ShadowCasting { Off, On, Only };

/// Base of everything that cameras draw.
class Renderer : public Component {
public:
    std::vector<MaterialPtr> materials;  ///< one for each submesh, shared with whoever else holds them
    PropertyBlock overrides;             ///< wins over every material here, and costs a draw call of its own
    Color tint = kWhite;                 ///< multiplies "_Color" without costing a draw call
    ShadowCasting shadows = ShadowCasting::On;
    /// Drawn while the camera is this many metres from the bounds' centre: from `minDistance` up to `maxDistance`.
    float minDistance = 0.f, maxDistance = kInfinity;
    /// When not empty, the distance is to the nearest point of this world box. Give the levels of one area the same
    /// box.
    Bounds distanceBox;

    /// The first material, or null.
    MaterialPtr GetMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetMaterial(MaterialPtr material);

    virtual Bounds WorldBounds() const = 0;
    /// Enabled and in the view of some camera. Worked out when asked, so it holds without a window too.
    bool IsVisible() const;
    /// Whether a camera at `eye` shows this level of detail.
    bool InRange(Vec3 eye, const Bounds& worldBounds) const;

    /// Adds what there is to draw.
    virtual void Submit(DrawList& list) = 0;
    /// The enabled renderers.
    static const std::vector<Renderer*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LodGroup;

    Ref<Transform> distanceOrigin_;  ///< a group's levels all measure from one point
    std::size_t slot_ = 0;           ///< its place in All
};

}  // namespace engine
