#pragma once

namespace Vantor {

/// Whoever drives a car: a component such as the player's input or an AI driver.
class ICarControl {
public:
    virtual ~ICarControl() = default;

    virtual float Acceleration() const = 0;  ///< 0..1
    virtual float BrakeReverse() const = 0;  ///< 0..1
    virtual float Horizontal() const = 0;    ///< -1..1, positive to the right
    virtual float Pitch() const = 0;         ///< a rider's lean, positive forwards
    virtual bool HandBrake() const = 0;
    virtual bool Boost() const = 0;
};

}  // namespace Vantor
