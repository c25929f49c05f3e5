#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gpu/MeshBuffers.h"
#include "engine/render/gpu/Programs.h"
#include "engine/render/gpu/ViewUniforms.h"

namespace engine::gl {

class LocalLights;

/// Turns draw lists into as few draw calls as it can, in the order that shades the fewest pixels.
class Painter {
public:
    Painter();

    void SetView(const ViewUniforms& view);

    /// Sorts and groups the list for the two calls below. `keywords` go to every shader; `lights` may be null.
    void Prepare(DrawList& list, Keywords keywords = {}, const LocalLights* lights = nullptr);
    void DrawOpaque();
    void DrawBlended() { Draw(blended_, Sides::Both); }

    /// Runs the material's shader on every pixel, or with its depth test on those that nothing covers.
    void Fill(const Material& material, Keywords keywords = {});

    Programs& GetPrograms() { return programs_; }

private:
    struct Entry {
        const DrawList::Item* item;
        float distance;
        bool mirrored;
    };
    /// Instances that follow each other in the buffer.
    struct Batch {
        Entry nearest;
        std::size_t first, count;
        Bounds bounds;
    };

    /// Which faces of a two-sided material a draw keeps. A software renderer shades every pixel that passes the depth
    /// test, so the backs of two-sided things go after everything else, when most of them are already hidden.
    enum class Sides { Both, Front, Back };

    static bool Alike(const Entry& a, const Entry& b);
    void Group(std::span<const Entry> entries, std::vector<Batch>& batches);
    void Draw(const std::vector<Batch>& batches, Sides sides);
    void SetState(const Material& material, bool mirrored, Sides sides);

    Programs programs_;
    Buffer viewBuffer_, instanceBuffer_;
    VertexArray noVertices_;
    Keywords twoSided_, alpha_, additive_, fewLights_, manyLights_;

    Keywords keywords_;
    const LocalLights* lights_ = nullptr;
    bool shadowPass_ = false;
    std::vector<Entry> entries_;
    std::vector<Instance> instances_;
    std::vector<Batch> opaque_, blended_, backs_;
};

}  // namespace engine::gl
