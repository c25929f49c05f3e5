#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/Math.h"

namespace engine {

/// A seeded stream of random numbers that is the same on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// The stream that play draws from, on the main thread. Generators of content keep their own.
    static Random& Shared();

    std::uint64_t Next();
    /// An independent stream, for a worker or a sub-generator.
    Random Fork() { return Random(Next()); }
    /// 0 up to, but not including, 1.
    float Value();
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// `high` is excluded; an empty range gives `low`.
    int Range(int low, int high);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    /// `items` must not be empty.
    template <class Items>
    decltype(auto) Pick(Items&& items) {
        return *(std::begin(items) + Range(0, int(std::size(items))));
    }

private:
    std::uint64_t state_;
};

/// Smooth gradient noise, about 0..1, with features one unit apart.
float Noise(float x, float y);

}  // namespace engine
