#pragma once

#include <array>
#include <optional>

#include "engine/math/Math.h"

namespace pilot {

/// The four buttons that drive a car: keys, or on a phone the buttons on the screen. It lets go when it is destroyed.
class Pedals {
public:
    enum Button { kThrottle, kBrake, kLeft, kRight, kCount };

    Pedals();
    Pedals(const Pedals&) = delete;
    ~Pedals();

    void Hold(Button button, bool held);
    /// Holds the first for a positive amount, the second for a negative one, and neither for zero.
    void Lean(Button positive, Button negative, int amount);

private:
    std::array<bool, kCount> held_{};
    std::optional<std::array<engine::Vec2, kCount>> onScreen_;
};

}  // namespace pilot
