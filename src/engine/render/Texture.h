#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

enum class Wrap { Repeat, Clamp };
enum class Filter { Nearest, Linear, Mipmapped };

struct Sampling {
    Wrap wrap = Wrap::Repeat;
    Filter filter = Filter::Mipmapped;
    /// Above 0 the image is that many pictures stacked from the bottom up, which a shader reads as a sampler2DArray.
    int layers = 0;
};

/// A picture that can be drawn with. It goes to the graphics card when it is first needed.
class Texture {
public:
    explicit Texture(Image image, Sampling sampling = {}) : image_(std::move(image)), sampling_(sampling) {}
    /// Painted when its pixels are first wanted, which for most is when it is first drawn: a picture that is never
    /// seen costs nothing but its size. `paint` must give a picture of `size`.
    Texture(Int2 size, std::function<Image()> paint, Sampling sampling = {});
    virtual ~Texture() = default;

    static const std::shared_ptr<Texture>& White();
    /// White, fading from the centre to nothing at the rim: smoke, sparks, halos.
    static const std::shared_ptr<Texture>& SoftDisc();
    /// Tiling fractal noise: red is billowy, green is red from a little further on, and blue is fine grain.
    static const std::shared_ptr<Texture>& Noise();

    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    Int2 Size() const { return {Width(), Height()}; }
    Sampling GetSampling() const { return sampling_; }

    /// Empty once the graphics card has its copy, unless the texture has been edited: nothing else reads them, and
    /// with a software renderer both copies would live in our memory.
    const Image& Pixels() const;
    /// What is changed through this is uploaded before the next draw. A texture that has been edited keeps its pixels;
    /// one whose pixels have gone to the graphics card can no longer be edited.
    Image& Edit();
    std::uint32_t Version() const { return version_; }
    /// The renderer calls this after each upload.
    void Uploaded() const;

    /// The renderer's copy on the graphics card.
    mutable Transient<std::shared_ptr<void>> uploaded;

private:
    mutable Image image_;
    mutable std::function<Image()> paint_;
    Sampling sampling_;
    std::uint32_t version_ = 0;
};

/// What a camera can draw into. It has a size but no pixels in memory; Graphics::Capture reads them. Its alpha is the
/// alpha of the camera's background wherever nothing was drawn, else 1.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(Int2 size, int depthBits = 24);

    int DepthBits() const { return depthBits_; }

private:
    int depthBits_;
};

using TexturePtr = std::shared_ptr<Texture>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
