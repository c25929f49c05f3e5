#pragma once

#include "engine/core/SceneObject.h"

/// Small helpers of the vehicle simulation. Clamping, rounding and flattening a vector are in engine/math/Math.h, and
/// a Signal without handlers is safe to fire.
namespace Vantor {

namespace MathExtentions {

inline float AbsClamp(float value) {
    return std::min(std::abs(value), 1.f);
}
/// Halves go to the even neighbour.
inline int ToInt(float value) {
    return engine::RoundToInt(value);
}
/// Wraps into the range, both ends included. An empty range gives its lower end.
constexpr int Repeat(int value, int minValue, int maxValue) {
    const int count = maxValue - minValue + 1;
    return count > 0 ? minValue + ((value - minValue) % count + count) % count : minValue;
}

}  // namespace MathExtentions

namespace OtherExtentions {

/// Switches the component's whole object.
inline void SetActive(const engine::Component& component, bool value) {
    component.object().SetActive(value);
}

}  // namespace OtherExtentions

namespace MaskExtentions {

constexpr bool LayerInMask(engine::LayerMask mask, int layer) {
    return (mask >> (layer & 31) & 1u) != 0;
}

}  // namespace MaskExtentions

namespace TransformExtensions {

/// Whether `parent` is an ancestor of `tr`; `tr` itself does not count.
inline bool CheckParent(const engine::Transform& tr, const engine::Transform& parent) {
    return &tr != &parent && tr.IsChildOf(parent);
}

/// The T of the highest ancestor that has one; `tr` itself does not count.
template <class T>
engine::Ref<T> GetTopmostParentComponent(const engine::Transform& tr) {
    engine::Ref<T> topmost;
    for (auto at = tr.Parent(); at; at = at->Parent())
        if (const auto found = at->object().Get<T>()) topmost = found;
    return topmost;
}

}  // namespace TransformExtensions

}  // namespace Vantor
