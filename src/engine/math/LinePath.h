#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// Straight lines through points, addressed by the distance travelled along them. Distances clamp to its ends.
template <class Vec>
class LinePath {
public:
    LinePath() = default;
    /// Needs two different points. A point that repeats the one before it is dropped.
    explicit LinePath(const std::vector<Vec>& points) {
        for (const Vec point : points) {
            const float step = points_.empty() ? 0.f : Distance(points_.back(), point);
            if (!points_.empty() && step < 1e-3f) continue;
            distances_.push_back(Length() + step);
            points_.push_back(point);
        }
    }

    const std::vector<Vec>& Points() const { return points_; }
    /// How far along each point lies.
    const std::vector<float>& Distances() const { return distances_; }
    float Length() const { return distances_.empty() ? 0.f : distances_.back(); }
    Vec Front() const { return points_.front(); }
    Vec Back() const { return points_.back(); }

    Vec At(float distance) const {
        const std::size_t i = SegmentAt(distance);
        return Lerp(points_[i], points_[i + 1], InverseLerp(distances_[i], distances_[i + 1], distance));
    }
    Vec DirectionAt(float distance) const {
        const std::size_t i = SegmentAt(distance);
        return (points_[i + 1] - points_[i]) / (distances_[i + 1] - distances_[i]);
    }
    /// The distance along the path at which it comes nearest to `point`.
    float Nearest(Vec point) const {
        float best = 0.f, bestSqrGap = kInfinity;
        for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
            const Vec segment = points_[i + 1] - points_[i];
            const float t = Clamp01(Dot(point - points_[i], segment) / SqrLength(segment));
            const float sqrGap = SqrLength(points_[i] + segment * t - point);
            if (sqrGap >= bestSqrGap) continue;
            bestSqrGap = sqrGap;
            best = Lerp(distances_[i], distances_[i + 1], t);
        }
        return best;
    }
    float DistanceTo(Vec point) const { return Distance(At(Nearest(point)), point); }

    /// The stretch between two distances. A point within `margin` of a cut is left out, so that no sliver remains.
    LinePath Slice(float from, float to, float margin = 0.f) const {
        std::vector<Vec> points{At(from)};
        for (std::size_t i = 0; i < points_.size(); ++i)
            if (distances_[i] > from + margin && distances_[i] < to - margin) points.push_back(points_[i]);
        points.push_back(At(to));
        return LinePath(points);
    }
    LinePath Reversed() const { return LinePath(std::vector<Vec>(points_.rbegin(), points_.rend())); }

private:
    std::size_t SegmentAt(float distance) const {
        return std::size_t(std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance) -
                           distances_.begin()) -
               1;
    }

    std::vector<Vec> points_;
    std::vector<float> distances_;
};

using Path2 = LinePath<Vec2>;
using Path3 = LinePath<Vec3>;

}  // namespace engine
