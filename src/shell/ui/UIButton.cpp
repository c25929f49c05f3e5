/*
 * Adds sound, press animation and a selection pulse to the engine's button. Pointer events fire
 * the button's own signal first, then go to the base class, and then start the animation. The
 * animation code is static and works on a given transform; for the sinking kind it keeps its state
 * in a component on the same object.
 */
#include "shell/ui/UIButton.h"

#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "shell/ui/UISFX.h"

namespace KorvelStudios {

using namespace engine;

namespace {

constexpr float kPressSeconds = 0.1f;
constexpr float kPressedScale = 0.95f;
constexpr float kPressedDepth = 4.f;

}  // namespace

void UIButton::OnPointerDown(const ui::PointerEvent& event) {
    onPointerDown();
    Button::OnPointerDown(event);
    UIButtonAnimated::AnimatePressButton(animationType, transform());
}

void UIButton::OnPointerUp(const ui::PointerEvent& event) {
    onPointerUp();
    Button::OnPointerUp(event);
    UIButtonAnimated::AnimateReleaseButton(animationType, transform());
    // A list that begins to scroll takes the press away; that is no click.
    if (!playSfx || event.dragging) return;
    // A button that cannot be used still answers a press, with the blocked sound.
    Interactable() ? UISFX::PlayButtonClick() : UISFX::PlayButtonClickBlocked();
}

void UIButton::OnSubmit() {
    if (playSfx) UISFX::PlayButtonClick();
    Button::OnSubmit();
}

void UIButton::OnSelect() {
    if (!selectableAnimation) return;
    Log::Debug("{}", object().Name());
    // Stops a pulse that is still running and restores full scale, so the new one starts from 1
    // and not from a half-shrunk size.
    OnDeselect();
    // Runs until it is killed: half a second down to 0.95, half a second back.
    Tween::Scale(transform(), kPressedScale, 0.5f).SetLoops(-1, LoopType::Yoyo);
}

void UIButton::OnDeselect() {
    if (!selectableAnimation) return;
    Tween::KillAll(transform());
    transform().SetLocalScale(kOne);
}

void UIButtonAnimated::AnimatePressButton(ButtonAnimationType type, Transform& buttonTransform) {
    Animate(type, buttonTransform, true);
}

void UIButtonAnimated::AnimateReleaseButton(ButtonAnimationType type, Transform& buttonTransform) {
    Animate(type, buttonTransform, false);
}

void UIButtonAnimated::Animate(ButtonAnimationType type, Transform& button, bool pressed) {
    // None and OnlySfx move nothing, and leave running tweens alone.
    if (type != ButtonAnimationType::Scale && type != ButtonAnimationType::Down) return;
    // A release may come before the press animation ends, and the two would otherwise pull the
    // same button in opposite directions.
    Tween::KillAll(button);
    if (type == ButtonAnimationType::Scale) {
        Tween::Scale(button, pressed ? kPressedScale : 1.f, kPressSeconds);
        return;
    }
    const Ref<UIButtonAnimated> sunk = button.object().GetOrAdd<UIButtonAnimated>();
    // Starts from the depth reached so far: a release at depth 2.5 runs from 2.5 to 0, not from
    // the full 4.
    Tween::Value(button, sunk->depth_, pressed ? kPressedDepth : 0.f, kPressSeconds,
                 [sunk](float depth) { sunk->SetDepth(depth); });
}

void UIButtonAnimated::SetDepth(float depth) {
    // Moves by the difference only, so a change of position from elsewhere is kept: going from
    // depth 1 to 4 shifts the button down by 3.
    transform().SetPosition(transform().Position() + kDown * (depth - depth_));
    depth_ = depth;
}

}  // namespace KorvelStudios
