#pragma once

#include <vector>

namespace test {

/// What came out of the loopback device.
struct Recording {
    std::vector<float> left, right;

    /// The root mean square of both sides.
    float Loudness() const;
    float Peak() const;
    /// The amplitude of that frequency on the left side.
    float Strength(float hertz) const;
};

/// Opens the loopback device if need be, plays for a while and gives what was heard meanwhile.
Recording Listen(float seconds);
float RootMeanSquare(const std::vector<float>& samples);

}  // namespace test
