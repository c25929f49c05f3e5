#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

/// A burst of small pictures on a canvas, such as coins, that fly out from the object's centre, fall and fade. It runs
/// on real time, so that it plays over a paused game, and its pieces go with it.
class Burst : public Component {
public:
    Sprite sprite = "paid";
    Color color = kWhite;
    int count = 24;
    float size = 40.f;       ///< units
    float speed = 900.f;     ///< units a second, at most
    float gravity = 1800.f;  ///< units a second squared, downwards
    float lifetime = 1.2f;   ///< seconds
    float spin = 360.f;      ///< degrees a second, at most

    /// Throws `count` pieces, or that many more while some are still flying.
    void Play();
    int Flying() const { return int(pieces_.size()); }

private:
    struct Piece {
        Ref<SceneObject> object;
        Vec2 position, velocity;
        float angle = 0, turn = 0, age = 0;
    };

    void Update() override;
    void OnDisable() override;

    std::vector<Piece> pieces_;
};

}  // namespace engine::ui
