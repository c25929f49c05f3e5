#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Texture;
}

namespace engine::ui {

/// A graphic's geometry: convex quads, in pixels from the lower left corner of its rectangle.
struct Shape {
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };
    enum class Source : std::uint8_t { Plain, Atlas, Texture };
    struct Quad {
        Corner corners[4];  ///< anticlockwise
        Source source = Source::Plain;
        bool ownColor = false;  ///< takes only the alpha of the graphic's colour
    };

    std::vector<Quad> quads;
    std::shared_ptr<Texture> texture;

    /// An upright quad.
    void Add(const Rect& area, Source source = Source::Plain, const Rect& uv = {}, Color color = kWhite,
             bool ownColor = false);
};

/// Base of everything that is drawn. A disabled one is neither drawn nor hit.
class Graphic : public Element {
public:
    /// Whether it stops the pointer, even when transparent. Events go to the nearest handler on it or above it.
    bool raycastTarget = false;

    Color GetColor() const { return color_; }
    void SetColor(Color color);
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }
    /// Lightens (up to 1) or darkens (down to -1) what is drawn, leaving the colour as it is. Controls use it.
    void SetHighlight(float amount);
    /// The colour with the highlight.
    Color ShownColor() const;

    virtual bool Contains(Vec2 localPoint) const { return rect().SettledRect().Contains(localPoint); }
    /// Makes the geometry again before it is next drawn.
    void SetVerticesDirty() { Reshape(); }
    /// The geometry at `scale` pixels to a unit, kept until something changes it.
    const Shape& ShapeAt(float scale);

protected:
    void Reshape();
    /// Stores a setting that the geometry depends on.
    template <class T>
    void Change(T& setting, T value) {
        if (setting == value) return;
        setting = std::move(value);
        Reshape();
    }

private:
    /// `size` is the rectangle's, in whole pixels.
    virtual void Build(Shape& shape, Vec2 size, float scale) const = 0;

    Color color_;
    float highlight_ = 0;
    Shape shape_;
    Vec2 builtSize_;
    float builtScale_ = 0;  ///< 0 when the shape is out of date
    unsigned builtAtlas_ = 0;
};

/// Stops the pointer and draws nothing: a touch pad, or a larger target around something small.
class HitArea final : public Graphic {
public:
    HitArea() { raycastTarget = true; }

private:
    void Build(Shape&, Vec2, float) const override {}
};

}  // namespace engine::ui
