#pragma once

#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

/// As a corner radius: fully round ends, or a disc.
inline constexpr float kRound = 1e6f;

/// How a partly filled image is cut.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// A picture or, without one, a plain panel: rounded, outlined, graded, partly filled, with a soft shadow.
class Image : public Graphic {
public:
    /// Multiplies the colour from one side to the other.
    struct Gradient {
        Color from, to;
        float angle = 0.f;  ///< degrees: 0 runs from the top to the bottom, 90 from the left to the right
        bool enabled = true;

        bool operator==(const Gradient&) const = default;
    };

    const Sprite& GetSprite() const { return sprite_; }
    /// An icon is centred and takes the image's colour. An unknown icon name throws.
    void SetSprite(Sprite sprite);
    /// A texture keeps its proportions inside the rectangle.
    void SetPreserveAspect(bool preserve) { Change(preserveAspect_, preserve); }
    /// Texels at the left, top, right and bottom of a texture that keep their size, one to a unit, when it is
    /// stretched.
    void SetSlices(Vec4 borders) { Change(slices_, borders); }

    float CornerRadius() const { return radius_; }
    void SetCornerRadius(float radius) { Change(radius_, radius); }
    /// Draws only a band of this width along the edge: a frame, or with kRound a ring.
    void SetStroke(float width) { Change(stroke_, width); }
    /// A line of another colour along the inside of the edge.
    void SetOutline(float width, Color color);
    /// Blurs the edge over this distance: a glow.
    void SetSoftness(float distance) { Change(softness_, distance); }
    void SetShadow(float blur, Color color, Vec2 offset = {});
    /// Multiplies the colour, from the top to the bottom or from the left to the right.
    void SetGradient(Color from, Color to, bool horizontal = false);
    void SetGradient(const Gradient& gradient);
    /// Empty when none was ever set; a disabled one keeps its colours and angle.
    const std::optional<Gradient>& GetGradient() const { return gradient_; }
    void SetGradientEnabled(bool enabled);

    /// The round fills begin `startAngle` degrees clockwise from the top and cover `sweep` degrees when full.
    void SetFill(Fill method, float startAngle = 0.f, float sweep = 360.f);
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { Change(fillAmount_, Clamp01(amount)); }

    /// The part of a texture that is shown, as 0..1.
    void SetUvRect(Rect uv) { Change(uv_, uv); }

protected:
    void Build(Shape& shape, Vec2 size, float scale) const override;

private:
    void AddBody(Shape& shape, Vec2 size, float scale) const;
    void AddTexture(Shape& shape, Vec2 size, float scale) const;
    void ApplyFill(Shape& shape, Vec2 size) const;

    Sprite sprite_;
    bool preserveAspect_ = false;
    Vec4 slices_;
    Rect uv_{0, 0, 1, 1};
    float radius_ = 0, stroke_ = 0, softness_ = 0;
    float outlineWidth_ = 0, shadowBlur_ = 0;
    Color outlineColor_, shadowColor_;
    Vec2 shadowOffset_;
    std::optional<Gradient> gradient_;
    Fill fill_ = Fill::FromLeft;
    float fillAmount_ = 1, startAngle_ = 0, sweep_ = 360;
};

/// An image that draws nothing while it has no picture.
class Icon : public Image {
public:
    void SetIcon(std::string name) { SetSprite(std::move(name)); }

private:
    void Build(Shape& shape, Vec2 size, float scale) const override {
        if (GetSprite()) Image::Build(shape, size, scale);
    }
};

/// Shows a texture, such as a camera's. With a corner radius of kRound it is a disc.
class RawImage final : public Icon {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return GetSprite().texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { SetSprite(std::move(texture)); }
};

/// Covers its rectangle except for a hole over another widget, through which the pointer passes too.
class Cutout final : public Graphic {
public:
    Cutout() { raycastTarget = true; }

    Ref<RectTransform> hole;  ///< may be empty, and may move
    float cornerRadius = 12;

    bool Contains(Vec2 localPoint) const override;

private:
    void LateUpdate() override;
    void Build(Shape& shape, Vec2 size, float scale) const override;

    Rect gap_;  ///< in this object's space
};

}  // namespace engine::ui
