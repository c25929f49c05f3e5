#pragma once

#include "engine/core/Time.h"

namespace KorvelStudios {

/// Lets work through at most once a period of game time. Ask it once a frame; the overshoot is dropped.
class Cadence {
public:
    explicit Cadence(float periodSeconds) : period_(periodSeconds) {}

    bool Due() {
        elapsed_ += engine::Time::Delta();
        if (elapsed_ < period_) return false;
        elapsed_ = 0.f;
        return true;
    }

private:
    float period_;
    float elapsed_ = 0.f;
};

}  // namespace KorvelStudios
