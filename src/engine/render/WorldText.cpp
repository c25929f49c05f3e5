#include "engine/render/WorldText.h"

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr int kPixelsPerEm = 48;

TexturePtr Paint(const std::string& text) {
    const ui::Coverage coverage = ui::RasterizeText(text, ui::Font::Bold, kPixelsPerEm);
    Image image(std::max(coverage.width, 1), std::max(coverage.height, 1));
    for (std::size_t i = 0; i < coverage.pixels.size(); ++i) image.pixels[i] = {255, 255, 255, coverage.pixels[i]};
    return std::make_shared<Texture>(std::move(image), Sampling{.wrap = Wrap::Clamp});
}

}  // namespace

Bounds WorldText::WorldBounds() const {
    // No letter is wider than an em, so this holds before the text has ever been painted.
    return Bounds::Around(kZero, Vec3(height * float(text.size() + 1))).Transformed(transform().LocalToWorld());
}

void WorldText::Submit(DrawList& list) {
    if (text.empty()) return;
    if (text != paintedText_) {
        paintedText_ = text;
        texture = Paint(text);
    }
    size = Vec2(texture->Size()) * (height / kPixelsPerEm);
    SpriteRenderer::Submit(list);
}

}  // namespace engine
