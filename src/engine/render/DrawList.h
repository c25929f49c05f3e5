#pragma once

#include <deque>

#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Where the world is seen from in one pass.
struct Viewpoint {
    Vec3 eye;  ///< the camera's, also in the shadow pass, so that both show the same levels of detail
    Vec3 right = kRight, up = kUp, forward = kForward;
    Frustum frustum;
    float orthographicHeight = 0.f;  ///< metres; 0 in perspective
    float reach = kInfinity;         ///< metres from the eye beyond which the haze hides everything
    bool shadowPass = false;

    bool Shows(const Bounds& bounds) const {
        return SqrLength(bounds.ClosestPoint(eye) - eye) <= reach * reach && frustum.Touches(bounds);
    }
};

/// What one pass draws. It points into the renderers, so it lasts only as long as the pass.
class DrawList {
public:
    struct Item {
        const Mesh* mesh;
        Mesh::SubMesh range;
        const Material* material;
        const PropertyBlock* overrides;  ///< null for none
        Mat4 matrix;
        Color tint;
        Bounds bounds;  ///< in the world
    };

    /// Empties the list and has every renderer in view submit itself.
    void Gather(const Viewpoint& view, LayerMask layers);
    void Reset(const Viewpoint& view);
    const Viewpoint& View() const { return view_; }
    /// What has been added so far.
    const std::vector<Item>& Items() const { return items_; }

    /// Each submesh with its material from the renderer.
    void Add(const Renderer& renderer, const Mesh& mesh, const Mat4& matrix);
    /// The whole mesh.
    void Add(const Mesh& mesh, const Material& material, const Mat4& matrix, Color tint = kWhite);
    /// A quad in world space, clockwise from its lower left corner. All those of a material are drawn in one call.
    void AddQuad(const Material& material, const std::array<Vec3, 4>& corners, Color bottom, Color top,
                 Rect uv = {0, 0, 1, 1});

    /// Call once, after everything was added.
    const std::vector<Item>& Finish();

private:
    struct Quads {
        const Material* material = nullptr;
        Mesh mesh;
    };

    Mesh& QuadsOf(const Material& material);

    Viewpoint view_;
    std::vector<Item> items_;
    std::deque<Quads> quads_;  ///< the first `quadsInUse_`; the rest keep their memory for another pass
    std::size_t quadsInUse_ = 0;
};

}  // namespace engine
