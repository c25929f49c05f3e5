#pragma once

#include <array>

#include "engine/render/gpu/Painter.h"
#include "engine/render/gpu/Target.h"

namespace engine::gl {

/// The sun's view of the ground ahead of a camera.
///
/// Most of a town stands still, so what has not moved for a while is drawn into a larger map, a little beyond the
/// area shown, and only copied from there each frame; what moves (cars, people) is drawn over the copy. The still
/// map is drawn again once the camera has left its margin, the sun has turned by a texel's worth or something in it
/// has changed.
class ShadowMap {
public:
    /// Draws it, leaves it bound to its texture unit, and says in `uniforms` how to read it.
    void Draw(Painter& painter, const Viewpoint& camera, LayerMask layers, Vec3 toLight, ViewUniforms& uniforms);

private:
    /// How the map lies for one direction of the light.
    struct Layout {
        Vec3 toLight;
        Quat turn, undo;  ///< from the light's axes to the world's, and back
        Vec2 half, texel;
        Int2 margin;  ///< texels of the still map beyond the frame's map on each side
    };
    static Layout LayoutFor(Vec3 toLight, float radius, int size);
    /// The light's view of a box in its own axes, `half` wide and high around `middle`.
    Mat4 ViewOf(Vec3 middle, Vec2 half, float radius) const;
    /// Fills the still and moving lists (only the moving one with `allMoving`); returns how many indices of moving ones
    /// have since come to rest.
    std::size_t Gather(const Viewpoint& camera, LayerMask layers, const Mat4& frame, const Mat4& still, float reach,
                       std::uint32_t settled, bool allMoving);
    std::uint64_t StillDigest(LayerMask layers) const;

    DrawList still_, moving_;
    RenderTexturePtr map_, stillMap_;
    Vec3 center_;  ///< of the frame's map, in the world
    Vec3 lastToLight_;

    Layout layout_;
    bool stillDrawn_ = false;
    float stillRadius_ = 0.f;
    int stillSize_ = 0;
    Vec3 stillMiddle_;  ///< in the light's axes
    Vec3 stillEye_;
    std::uint64_t stillDigest_ = 0;
    /// Renderers whose transforms have not moved since this version were drawn into the still map.
    std::uint32_t stillBefore_ = 0;

    /// The latest transform version seen, for each of the last frames.
    std::array<std::uint32_t, 30> newest_{};
    std::size_t frame_ = 0;
    std::uint32_t newestNow_ = 0;
};

}  // namespace engine::gl
