#pragma once

#include "engine/render/DrawList.h"

namespace engine::gl {

/// The point and spot lights that shine in one view.
class LocalLights {
public:
    static constexpr int kMax = 4;

    /// One light as lighting.glsl reads it.
    struct Packed {
        Vec4 place, color, cone;
    };
    using Set = std::array<Packed, kMax>;

    /// Keeps the nearest few that reach into the view.
    void Choose(const Viewpoint& view, int limit);
    /// Fills `set` from the front with those that reach the box, and says how many.
    int Reaching(const Bounds& bounds, Set& set) const;

private:
    struct Chosen {
        Packed packed;
        Bounds reach;
        float distance;
    };

    std::vector<Chosen> chosen_;
};

/// Adds the glow around every lamp in view that has one.
void AddHalos(DrawList& list, LayerMask layers);

}  // namespace engine::gl
