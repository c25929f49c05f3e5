/*
 * Lays out the slices in a ring, draws a winner by weight and turns the ring until that slice is
 * on top. Spin fixes the result and the final angle, Update only plays the motion, and Finish ends
 * it, whether time has run out or the wheel is disabled.
 */
#include "kits/spin_wheel/SpinWheel.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace kits {

// Slices are built only here, so the items and their builder must be set beforehand.
void SpinWheel::Start() {
    if (const Ref<Transform> old = transform().Find("items")) Destroy(old->object());
    SceneObject& root = object().AddChild("items");
    ui::RectTransform::Of(root).Stretch();
    itemsRoot_ = root.transform();
    if (items.empty()) return;
    const float sweep = 360.f / float(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Slice i is turned back by i slices, so that turning the wheel forward by as much brings it to the top.
        SceneObject& item = root.AddChild(std::to_string(i), kZero, Euler(0.f, 0.f, -sweep * float(i)));
        ui::RectTransform::Of(item).Stretch();
        if (buildItem) buildItem(item, items[i], sweep);
    }
}

int SpinWheel::Draw() {
    int total = 0;
    for (const Item& item : items) total += std::max(item.chance, 0);
    if (total <= 0) return -1;
    Random& random = randomness ? *randomness : Random::Shared();
    // With chances 1, 0 and 3, a ticket of 1 goes to 0, stays at 0 and then falls to -3, so slice
    // 2 wins.
    int ticket = random.Range(0, total);
    for (std::size_t i = 0; i < items.size(); ++i) {
        ticket -= std::max(items[i].chance, 0);
        if (ticket < 0) return int(i);
    }
    return -1;
}

bool SpinWheel::Spin() {
    if (spinning_) return false;
    const int won = Draw();
    if (won < 0) return false;
    selectedItem = won;
    const float sweep = 360.f / float(items.size());
    fromAngle_ = std::fmod(toAngle_, 360.f);
    // A little way off the slice's centre, so that a spin does not look rehearsed.
    Random& random = randomness ? *randomness : Random::Shared();
    // At most 0.35 of a slice either way, short of the edge at 0.5.
    const float jitter = random.Range(-0.35f, 0.35f) * sweep;
    toAngle_ = 360.f * float(fullTurns) + sweep * float(won) + jitter;
    // With no full turns set, a wheel at 300 degrees aimed at 90 goes on to 450 instead of turning
    // back.
    if (toAngle_ < fromAngle_ + 360.f) toAngle_ += 360.f;
    elapsed_ = 0.f;
    spinning_ = true;
    return true;
}

void SpinWheel::Update() {
    if (!spinning_) return;
    elapsed_ += Time::RealDelta();
    const float t = Clamp01(elapsed_ / std::max(spinSeconds, 0.01f));
    // Fast at first and slow at the end: half the time covers 87.5% of the way.
    const float eased = 1.f - std::pow(1.f - t, 3.f);
    SetAngle(fromAngle_ + (toAngle_ - fromAngle_) * eased);
    if (t >= 1.f) Finish();
}

void SpinWheel::OnDisable() {
    if (spinning_) Finish();
}

void SpinWheel::Finish() {
    SetAngle(toAngle_);
    // Cleared before the callback, so that an override can start the next spin from there.
    spinning_ = false;
    OnSpinFinished();
}

void SpinWheel::SetAngle(float degrees) {
    if (itemsRoot_) itemsRoot_->SetLocalRotation(Euler(0.f, 0.f, degrees));
}

}  // namespace kits
