#pragma once

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
class Text;
}

/// Stacks the rectangles below its own in one of six arrangements, and can fit its own size to them.
class AutoSizeLayout : public engine::Component {
public:
    enum class States {
        VerticalTop = 0,
        VerticalCenter = 1,
        VerticalBottom = 2,
        HorizontalLeft = 3,
        HorizontalCenter = 4,
        HorizontalRight = 5
    };
    static constexpr const char* kNotInLayout = "NotInLayout";
    static constexpr const char* kNotIncluded = "InLayoutButNotIncluded";

    bool isLoopUpdate = false;
    bool dontTouchChildren = false;
    States typeLayout = States::VerticalTop;
    bool isResizeSelf = true;
    bool isUseAdditionalPadding = false;
    float topPad = 0.f, bottomPad = 0.f, leftPad = 0.f, rightPad = 0.f;
    float spacing = 0.f;
    int repeatFrames = 2;
    bool isHaveMinSizeX = false, isHaveMinSizeY = false;
    engine::Vec2 minSize{};
    bool isHaveMaxSizeX = false, isHaveMaxSizeY = false;
    engine::Vec2 maxSize{};
    float sizeTotal = 0.f;
    engine::Ref<engine::ui::RectTransform> minSizeTargetRect;
    bool isInverted = false;
    engine::RoutineHandle updateRoutine;

    void UpdateLayout(bool isRepeat, bool isRecursive);
    void UpdateAllRect(bool isRecursive);

private:
    void Update() override;
    engine::Routine Repeat(bool isRecursive);
    bool TakesPart(const engine::SceneObject& child) const;
    bool Vertical() const;
    float Extent(engine::ui::RectTransform& child) const;
    /// Sets what stays the same for a child wherever it goes in the arrangement.
    void Anchor(engine::ui::RectTransform& child) const;
    void Place(engine::ui::RectTransform& child);
    float CentredStart(const std::vector<engine::ui::RectTransform*>& children);
};

/// Adds three copies of a template, and takes away the first two children.
class AddAnmDelete : public engine::Component {
public:
    engine::Ref<engine::SceneObject> templateObject;
    engine::Ref<engine::Transform> parent;

    void Add();
    void Remove();
};

/// Grows a rectangle to a size and back.
class ShrinkAndExpand : public engine::Component {
public:
    bool isExpanded = false;
    engine::Vec2 targetSize{}, startSize{};
    engine::Ref<engine::ui::RectTransform> selfRect;
    float speed = 7.f;
    engine::Ref<engine::ui::Text> targetText;

    void SwitchState();

private:
    void Start() override;
    void Update() override;
};
