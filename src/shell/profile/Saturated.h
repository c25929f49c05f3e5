#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace KorvelStudios {

/// The nearest number that the profile's 32-bit counters can hold.
constexpr int Saturated(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatedSum(int a, int b) {
    return Saturated(std::int64_t(a) + b);
}

}  // namespace KorvelStudios
