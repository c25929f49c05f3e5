#include "engine/render/gpu/ShadowMap.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"

namespace engine::gl {
namespace {

/// How far towards the light, in metres, something still casts into the map.
constexpr float kCasterReach = 120.f;
/// The map's radius, and how far ahead of the camera its middle is, as shares of the shadow distance.
constexpr float kRadius = 0.58f, kAhead = 0.4f;
/// A low sun sees the ground foreshortened, so the map need not be as tall as it is wide. This much, in metres, is
/// added for what stands on the ground.
constexpr float kStandingRoom = 22.f;
constexpr float kNormalOffsetTexels = 1.2f;
/// Metres that the still map reaches beyond the frame's on every side, and that the camera may go before it is drawn
/// again.
constexpr float kMargin = 10.f;
/// The sun may turn until the shadow of something this tall, in metres, has moved by a texel.
constexpr float kTallCaster = 25.f;
/// While the sun turns by more than this many texels' worth a frame, as it does when low, a still map would not last:
/// then everything is drawn straight into the frame's map.
constexpr float kFastTurn = 0.25f;
/// Moving things that have come to rest are drawn into the still map once they add up to this many indices, or to
/// most of what moves.
constexpr std::size_t kRestingIndices = 30000;

/// Where the shadow of a point falls, per metre of its height, for a light from `toLight`.
Vec2 Lean(Vec3 toLight) {
    return Vec2(toLight.x, toLight.z) / std::max(std::abs(toLight.y), 0.05f);
}

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    hash ^= hash >> 31;
    return hash * 0xbf58476d1ce4e5b9ull;
}

Viewpoint ViewFrom(const Viewpoint& camera, const Mat4& viewProjection, float reach) {
    Viewpoint view = camera;
    view.frustum = Frustum(viewProjection);
    view.reach = reach;
    view.shadowPass = true;
    return view;
}

}  // namespace

ShadowMap::Layout ShadowMap::LayoutFor(Vec3 toLight, float radius, int size) {
    Layout layout{.toLight = toLight};
    layout.half = Vec2(radius, std::min(radius, radius * std::abs(toLight.y) + kStandingRoom));
    layout.texel = 2.f * layout.half / float(size);
    layout.turn = LookRotation(-toLight, std::abs(toLight.y) < 0.999f ? kUp : kForward);
    layout.undo = Inverse(layout.turn);
    // In texels across, on both axes, so that the still map keeps its size while the sun climbs.
    layout.margin = Int2(int(std::ceil(kMargin / layout.texel.x)));
    return layout;
}

Mat4 ShadowMap::ViewOf(Vec3 middle, Vec2 half, float radius) const {
    // The still map's depths hold for every frame's map within its margin.
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -kCasterReach - kMargin, radius * 1.5f + kMargin) *
           Trs(-middle, layout_.undo);
}

std::size_t ShadowMap::Gather(const Viewpoint& camera, LayerMask layers, const Mat4& frame, const Mat4& still,
                              float reach, std::uint32_t settled, bool allMoving) {
    const Viewpoint frameView = ViewFrom(camera, frame, reach), stillView = ViewFrom(camera, still, reach + kMargin);
    Viewpoint fromStillEye = stillView;
    fromStillEye.eye = stillEye_;
    still_.Reset(fromStillEye);
    moving_.Reset(frameView);
    std::size_t resting = 0;
    for (Renderer* renderer : Renderer::All()) {
        if (renderer->shadows == ShadowCasting::Off || !(layers & MaskOf(renderer->object().Layer()))) continue;
        std::uint32_t version = renderer->transform().Version();
        // A skin changes shape when its bones move, wherever it stands.
        if (const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(renderer))
            for (const Ref<Transform>& bone : skin->bones)
                if (bone) version = std::max(version, bone->Version());
        newestNow_ = std::max(newestNow_, version);
        const Bounds bounds = renderer->WorldBounds();
        if (!renderer->InRange(camera.eye, bounds)) continue;
        if (!allMoving && version <= stillBefore_) {
            if (fromStillEye.Shows(bounds)) renderer->Submit(still_);
        } else if (frameView.Shows(bounds)) {
            const std::size_t before = moving_.Items().size();
            renderer->Submit(moving_);
            if (version <= settled)
                for (std::size_t i = before; i < moving_.Items().size(); ++i)
                    resting += moving_.Items()[i].range.indexCount;
        }
    }
    return resting;
}

std::uint64_t ShadowMap::StillDigest(LayerMask layers) const {
    // In any order: renderers swap places in their list as others come and go.
    std::uint64_t digest = Mix(0, layers);
    for (const DrawList::Item& item : still_.Items()) {
        std::uint64_t hash = Mix(Mix(0, std::uintptr_t(item.mesh)), item.mesh->Version());
        hash = Mix(Mix(Mix(hash, item.range.firstIndex), item.range.indexCount), std::uintptr_t(item.material));
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row) hash = Mix(hash, std::bit_cast<std::uint32_t>(item.matrix[column][row]));
        digest += hash;
    }
    return digest;
}

void ShadowMap::Draw(Painter& painter, const Viewpoint& camera, LayerMask layers, Vec3 toLight,
                     ViewUniforms& uniforms) {
    const Quality::Settings& quality = Quality::Current();
    const float radius = quality.shadowDistance * kRadius, reach = quality.shadowDistance * 1.2f;
    const int size = quality.shadowMapSize;
    const Vec3 ahead = camera.eye + Flat(camera.forward) * (quality.shadowDistance * kAhead);
    const std::uint32_t settled = newest_[frame_ % newest_.size()];
    newestNow_ = settled;
    const float turning = Length(Lean(toLight) - Lean(lastToLight_)) * kTallCaster * float(size) / (2.f * radius);
    lastToLight_ = toLight;
    const bool direct = turning > kFastTurn;

    // Where the frame's map lies in the still one, in texels from its middle.
    Int2 offset(0);
    bool redraw = direct || !stillDrawn_ || stillRadius_ != radius || stillSize_ != size || !IsFinite(ahead) ||
                  Length(Flat(camera.eye - stillEye_)) > kMargin ||
                  Length(Lean(toLight) - Lean(layout_.toLight)) * kTallCaster > layout_.texel.x;
    if (!redraw) {
        const Vec3 move = layout_.undo * ahead - stillMiddle_;
        offset = Int2(glm::round(Vec2(move) / layout_.texel));
        redraw = glm::any(glm::greaterThan(glm::abs(offset), layout_.margin)) || std::abs(move.z) > kMargin;
    }
    const auto frameView = [&] {
        return ViewOf(stillMiddle_ + Vec3(Vec2(offset) * layout_.texel, 0.f), layout_.half, radius);
    };
    const auto stillView = [&] {
        return ViewOf(stillMiddle_, layout_.half + Vec2(layout_.margin) * layout_.texel, radius);
    };
    if (!redraw) {
        const std::size_t resting = Gather(camera, layers, frameView(), stillView(), reach, settled, false);
        std::size_t moving = 0;
        for (const DrawList::Item& item : moving_.Items()) moving += item.range.indexCount;
        redraw = resting >= std::min(kRestingIndices, moving / 2 + 1) || StillDigest(layers) != stillDigest_;
    }
    if (redraw) {
        // Moving by whole texels from where the map was keeps the edges of shadows still, even while the sun turns.
        layout_ = LayoutFor(toLight, radius, size);
        const Vec3 move = layout_.undo * (ahead - center_);
        center_ = IsFinite(move)
                      ? center_ + layout_.turn * Vec3(glm::round(Vec2(move) / layout_.texel) * layout_.texel, move.z)
                      : kZero;
        stillMiddle_ = layout_.undo * center_;
        stillEye_ = camera.eye;
        stillRadius_ = radius;
        stillSize_ = size;
        stillBefore_ = settled;
        offset = Int2(0);
        Gather(camera, layers, frameView(), stillView(), reach, 0, direct);
        stillDigest_ = StillDigest(layers);
    }
    newest_[frame_++ % newest_.size()] = newestNow_;
    center_ = layout_.turn * (stillMiddle_ + Vec3(Vec2(offset) * layout_.texel, 0.f));

    Keywords keywords;
    keywords.Set("SHADOW_PASS");
    const Graphics::Stats before = device.stats;
    const auto drawInto = [&](const Target& target, DrawList& casters, const Mat4& viewProjection) {
        ViewUniforms fromLight = uniforms;
        fromLight.viewProjection = viewProjection;
        target.Use();
        painter.SetView(fromLight);
        painter.Prepare(casters, keywords);
        painter.DrawOpaque();
    };

    const auto clear = [](const Target& target) {
        target.Use();
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    };
    if (redraw && !direct) {
        const Target& still = Target::Fit(stillMap_, Int2(size) + 2 * layout_.margin, 0, GL_DEPTH_COMPONENT16);
        clear(still);
        drawInto(still, still_, stillView());
    }
    stillDrawn_ = !direct;
    const Target& target = Target::Fit(map_, Int2(size), 0, GL_DEPTH_COMPONENT16);
    direct ? clear(target) : target.CopyDepth(Target::Of(*stillMap_), layout_.margin + offset);
    const Mat4 fromLight = frameView();
    drawInto(target, moving_, fromLight);
    device.stats.shadowDrawCalls += device.stats.drawCalls - before.drawCalls;
    device.stats.shadowTriangles += device.stats.triangles - before.triangles;

    target.BindTexture(kShadowMapUnit);
    uniforms.worldToShadow = Trs(Vec3(0.5f), kIdentity, Vec3(0.5f)) * fromLight;
    uniforms.shadowOffset = layout_.texel.x * kNormalOffsetTexels;
    uniforms.shadowTexel = 1.f / float(size);
}

}  // namespace engine::gl
