/*
 * Paints the layers one after another, each on a fresh Swatch, and stacks them along y in a single
 * image that becomes the town's texture. The material, facade and cut-out painters run for every
 * layer, since they ignore surfaces outside their group; signs take the layers from Surface::Signs
 * on. Flatten merges the swatch's two paintings, and the finished stack is shrunk in one go.
 */
#include "art/city/surfaces/Surfaces.h"

#include <algorithm>
#include <cmath>

#include "art/city/surfaces/Swatch.h"
#include "engine/render/Texture.h"

namespace art::city {

using namespace engine;

namespace {

void PaintSigns(Swatch& swatch, std::span<const SignPlan> signs) {
    constexpr float kHeight = float(Swatch::kSize) / kSignsPerLayer;
    for (size_t i = 0; i < std::min(signs.size(), size_t(kSignsPerLayer)); ++i) {
        const float y = kHeight * float(i);
        // Six signs share 256 pixels, 42.67 each, so their borders fall within a pixel row; the
        // half pixel of overlap keeps that row covered.
        swatch.fixed.Box({0, y - 0.5f, Swatch::kSize, kHeight + 1.f}, signs[i].background);
        swatch.fixed.Frame({4, y + 4, Swatch::kSize - 8, kHeight - 8}, 1.2f, signs[i].lettering.WithAlpha(0.6f), 3.f);
        swatch.fixed.Text({12, y, Swatch::kSize - 24, kHeight}, signs[i].text,
                          {.size = 28, .color = signs[i].lettering});
    }
}

void Flatten(const Swatch& swatch, Surface surface, Image& stack) {
    for (int y = 0; y < Swatch::kSize; ++y) {
        for (int x = 0; x < Swatch::kSize; ++x) {
            const Color over = swatch.fixed.Pixel(x, y);
            const Color color = LerpUnclamped(swatch.tinted.Pixel(x, y), over, over.a);
            // Layer 2 starts at row 512. Where `fixed` covers a pixel by half, a wall takes half
            // of the vertex colour, while a cut-out becomes half opaque.
            stack.Set(x, int(surface) * Swatch::kSize + y, color.WithAlpha(IsCutOut(surface) ? over.a : 1.f - over.a));
        }
    }
}

}  // namespace

std::shared_ptr<Texture> PaintSurfaces(std::span<const SignPlan> signs, float detail) {
    // Rounds up: 13 signs need (13 + 5) / 6 = 3 layers, and no signs need none.
    const int layers = int(Surface::Signs) + (int(signs.size()) + kSignsPerLayer - 1) / kSignsPerLayer;
    Image stack(Swatch::kSize, Swatch::kSize * layers);
    for (int layer = 0; layer < layers; ++layer) {
        const Surface surface = Surface(layer);
        Swatch swatch;
        PaintMaterial(swatch, surface);
        PaintFacade(swatch, surface);
        PaintCutOut(swatch, surface);
        if (surface >= Surface::Signs)
            PaintSigns(swatch, signs.subspan(size_t(layer - int(Surface::Signs)) * kSignsPerLayer));
        Flatten(swatch, surface, stack);
    }
    const int side = std::clamp(int(std::lround(Swatch::kSize * detail)), Swatch::kSize / 4, Swatch::kSize);
    if (side < Swatch::kSize) stack = stack.Shrunk(side, side * layers);
    return std::make_shared<Texture>(std::move(stack), Sampling{.layers = layers});
}

}  // namespace art::city
