#include "engine/ui/Graphic.h"

#include "engine/ui/Atlas.h"
#include "engine/ui/Stage.h"

namespace engine::ui {

void Shape::Add(const Rect& area, Source source, const Rect& uv, Color color, bool ownColor) {
    if (area.width <= 0.f || area.height <= 0.f) return;
    const auto corner = [&](Vec2 at) {
        return Corner{area.Min() + area.Size() * at, uv.Min() + uv.Size() * at, color};
    };
    quads.push_back(
        {{corner(kBottomLeft), corner(kBottomRight), corner(kTopRight), corner(kTopLeft)}, source, ownColor});
}

void Graphic::SetColor(Color color) {
    if (std::exchange(color_, color) != color) Stage::Repaint();
}

void Graphic::SetHighlight(float amount) {
    if (std::exchange(highlight_, amount) != amount) Stage::Repaint();
}

Color Graphic::ShownColor() const {
    if (highlight_ == 0.f) return color_;
    // A white or black veil laid over the graphic, which shows on a transparent one too.
    const float veil = std::abs(highlight_), alpha = Lerp(color_.a, 1.f, veil);
    return Lerp(color_, highlight_ > 0.f ? kWhite : kBlack, veil / alpha).WithAlpha(alpha);
}

const Shape& Graphic::ShapeAt(float scale) {
    const Vec2 size = glm::round(rect().SettledRect().Size() * scale);
    if (scale != builtScale_ || size != builtSize_ || builtAtlas_ != Atlas::Generation()) {
        builtScale_ = scale;
        builtSize_ = size;
        builtAtlas_ = Atlas::Generation();
        shape_.quads.clear();
        shape_.texture.reset();
        Build(shape_, size, scale);
    }
    return shape_;
}

void Graphic::Reshape() {
    builtScale_ = 0.f;
    // A graphic that is not drawn again (a hidden one) would keep its old texture alive.
    shape_.texture.reset();
    Stage::Repaint();
}

}  // namespace engine::ui
