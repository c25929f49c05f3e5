#pragma once

#include "engine/ui/Selectable.h"

namespace engine::ui {

/// A value between two limits. Without a handle and a hit area it serves as a progress bar.
class Slider : public Selectable, public IDragHandler {
public:
    /// Both are optional, and are moved within their parents by their anchors.
    Ref<RectTransform> fill, handle;
    bool wholeNumbers = false;
    bool vertical = false;
    Signal<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const { return InverseLerp(min_, max_, value_); }
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    /// Clamps the value without notice.
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    bool OnMove(Int2 direction) override;

protected:
    /// Every change of the value goes through here.
    virtual void Set(float input, bool sendCallback);
    void OnEnable() override;

private:
    float value_ = 0, min_ = 0, max_ = 1;
};

}  // namespace engine::ui
