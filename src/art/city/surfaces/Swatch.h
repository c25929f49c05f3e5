#pragma once

#include "art/city/surfaces/Surfaces.h"
#include "art/paint/Painter.h"

namespace art::city {

/// One layer of the town's texture while it is being painted.
struct Swatch {
    static constexpr int kSize = 256;

    Painter tinted{kSize, kSize, engine::kWhite};  ///< takes the vertex colour; of a cut-out, only the colour
    Painter fixed{kSize, kSize};                   ///< lies over it and keeps its own; of a cut-out, the shape

    static engine::Color Grey(float level, float alpha = 1.f) { return {level, level, level, alpha}; }
    /// From two corners.
    static engine::Rect Area(float left, float bottom, float right, float top) {
        return {left, bottom, right - left, top - bottom};
    }
};

/// Each paints the surfaces of its group, and leaves the swatch alone for any other.
void PaintMaterial(Swatch& swatch, Surface surface);
void PaintFacade(Swatch& swatch, Surface surface);
void PaintCutOut(Swatch& swatch, Surface surface);

}  // namespace art::city
