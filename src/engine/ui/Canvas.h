#pragma once

#include "engine/ui/RectTransform.h"

namespace engine::ui {

/// The root of a tree of widgets. It covers the screen, and is scaled so that the reference size always fits: a wider
/// or taller screen gives more units along one axis, never fewer. Canvases do not nest.
class Canvas final : public Element {
public:
    Vec2 referenceSize{1280, 720};

    /// Higher orders draw over lower ones; equal ones in the order they were enabled.
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order);
    /// Pixels to a canvas unit.
    float ScaleFactor() const;
    /// Follows the size of the screen.
    void FitToScreen();

private:
    void OnEnable() override;
    void OnDisable() override;

    int sortOrder_ = 0;
};

/// Fades a subtree and decides whether it takes input. Groups nest.
class CanvasGroup final : public Element {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    /// When false, pointers pass through the subtree and keys and gamepads pass it by. Alpha has no say in this.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    /// When false, the controls below still stop the pointer but do not react.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Opaque and taking input, or neither.
    void SetShown(bool shown);

private:
    float alpha_ = 1.f;
    bool blocksRaycasts_ = true;
    bool interactable_ = true;
};

/// Descendants are drawn, and hit, only inside this rectangle.
class Mask final : public Element {
public:
    float cornerRadius = 0;  ///< half the side or more makes a disc
};

}  // namespace engine::ui
