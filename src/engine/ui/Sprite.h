#pragma once

#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace engine::ui {

/// A picture for an Image: an icon of the Material Design font by its name ("local_taxi"), a texture, or nothing.
struct Sprite {
    std::string icon;
    std::shared_ptr<Texture> texture;

    Sprite() = default;
    Sprite(const char* icon) : icon(icon) {}
    Sprite(std::string icon) : icon(std::move(icon)) {}
    Sprite(std::shared_ptr<Texture> texture) : texture(std::move(texture)) {}

    explicit operator bool() const { return texture || !icon.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine::ui
