#pragma once

#include <string>

#include "engine/render/SpriteRenderer.h"

namespace engine {

/// A sprite that shows centred text, coloured by `tint`.
class WorldText final : public SpriteRenderer {
public:
    explicit WorldText(std::string text = {}, float height = 1.f) : text(std::move(text)), height(height) {}

    std::string text;
    float height;  ///< metres: the font's size

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    std::string paintedText_;
};

}  // namespace engine
