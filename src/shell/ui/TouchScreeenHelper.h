#pragma once

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace KorvelStudios {

/// Publishes whether the screen is being touched.
class TouchScreeenHelper : public engine::Component {
public:
    static inline int TouchCount = 0;
    static inline bool IsMobile = false;
    static inline bool IsTouch = false;

    void EnableTouch() { TouchCount = 0; }
    /// Throws std::out_of_range when fewer fingers are down.
    static engine::Touch GetTouch(int touchId);

private:
    void OnCreate() override;
    void Update() override;
};

}  // namespace KorvelStudios
