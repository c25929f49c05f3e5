/*
 * Sets the height, camber and sideways offset of the wheels, one axle at a time. Prepare takes the
 * factory height from the colliders, so it has to run before Reload or anything else moves them. A
 * larger change of height is eased, and its steps pass through ShowHeight and SetHeightRaw, which
 * also places the wheels sideways. SetInstalled stores the axles' present state, with
 * target_height_value standing for a height still on its way.
 */
#include "player_vehicles/customs/CustomSuspension.h"

#include "vehicle/body/Wheel.h"

namespace KorvelStudios::Vehicles::Customs {

using namespace engine;

namespace {

constexpr float kSmallStep = 0.05f;
constexpr float kEaseSeconds = 1.f;
/// This much negative camber pushes a wheel out by kCamberShift metres, clear of the arch.
constexpr float kFullCamber = 10.f, kCamberShift = 0.02f;
/// Degrees and metres, well beyond what any car is set to.
constexpr float kMostCamber = 30.f, kMostOffset = 0.3f;

}  // namespace

// Needs at least one wheel, and takes the first one's collider for the whole axle. With the limits
// 0.2 and -0.05, a centre y of 0.075 gives the height value 0.5.
void CustomSuspension::Axle::Init() {
    default_height = wheels.at(0)->WheelCollider().center.y;
    default_height_value = InverseLerp(minOffset, maxOffset, default_height);
}

float CustomSuspension::Axle::Camber() const {
    return wheels.at(0)->camber;
}

void CustomSuspension::Axle::SetCamber(float degrees) {
    for (const auto& wheel : wheels) wheel->camber = degrees;
}

void CustomSuspension::Axle::SetHeightValue(float height_value) {
    isStockSelected = height_value < 0.f;
    const float target = isStockSelected ? default_height_value : height_value;
    // An old easing left running would go on moving the axle towards its former target.
    StopEasing();
    target_height_value = target;
    // From 0.50 to 0.53 the axle jumps at once; from 0.50 to 0.60 it takes the full second.
    if (std::abs(current_height_value - height_value) < kSmallStep) return ShowHeight(target);
    easing_ = Tween::Value(this, current_height_value, target, kEaseSeconds, [this](float step) { ShowHeight(step); });
}

void CustomSuspension::Axle::ShowHeight(float height_value) {
    SetHeightRaw(height_value);
    for (const auto& wheel : wheels) wheel->ForceUpdateWheel();
}

void CustomSuspension::Axle::SetHeightRaw(float height_value) {
    for (const auto& wheel : wheels)
        wheel->WheelCollider().center.y =
            height_value < 0.f ? default_height : Lerp(minOffset, maxOffset, height_value);
    RefreshWheelOffset();
    current_height_value = height_value;
    // While easing, the steps must not overwrite the destination, which IsAtHeight and
    // SetInstalled read.
    if (!easing_.Active()) target_height_value = height_value;
}

void CustomSuspension::Axle::RefreshWheelOffset() {
    for (const auto& wheel : wheels) {
        // A body kit may ask while its car is still being made, or already going.
        if (!wheel) continue;
        const float upright = Clamp01((wheel->camber + kFullCamber) / kFullCamber);
        // Negative is outwards here. Without offsets, camber 0 gives 0, -5 gives -0.01, and -10 or
        // less gives -0.02; wheels at positive x get the mirrored value.
        const float leftX = upright * kCamberShift - kCamberShift - (offsetX + bodyOffsetX);
        wheel->WheelCollider().center.x = wheel->transform().LocalPosition().x > 0.f ? -leftX : leftX;
    }
}

bool CustomSuspension::Axle::IsAtHeight(float height_value) const {
    // An axle on its way is judged by where it will stand.
    return Approximately(height_value < 0.f ? default_height_value : height_value, target_height_value);
}

Json CustomSuspension::NewData() const {
    return Json::Object({{"front_value", -1},
                         {"rear_value", -1},
                         {"front_camber", 0},
                         {"rear_camber", 0},
                         {"front_offset", 0},
                         {"rear_offset", 0}});
}

void CustomSuspension::Prepare() {
    frontWheels.Init();
    rearWheels.Init();
}

// The end of the key picks the limit. Heights have no lower one, because a negative height means
// the factory's. NaN fails each of the comparisons.
bool CustomSuspension::CanShow(std::string_view key, float number) const {
    if (key.ends_with("_camber")) return std::abs(number) <= kMostCamber;
    if (key.ends_with("_offset")) return std::abs(number) <= kMostOffset;
    return number <= 1.f;
}

void CustomSuspension::Reload() {
    // Camber and offsets come before the heights, because setting a height runs
    // RefreshWheelOffset, which reads them.
    frontWheels.SetCamber(Stored("front_camber").AsFloat());
    rearWheels.SetCamber(Stored("rear_camber").AsFloat());
    frontWheels.offsetX = Stored("front_offset").AsFloat();
    rearWheels.offsetX = Stored("rear_offset").AsFloat();
    SetFront(Stored("front_value").AsFloat());
    SetRear(Stored("rear_value").AsFloat());
}

void CustomSuspension::Destroy() {
    // The easing callbacks use the axle and its wheels, so they must not outlive the car.
    frontWheels.StopEasing();
    rearWheels.StopEasing();
}

bool CustomSuspension::isHeightInstalled() const {
    return frontWheels.IsAtHeight(Stored("front_value").AsFloat()) &&
           rearWheels.IsAtHeight(Stored("rear_value").AsFloat());
}

bool CustomSuspension::IsInstalled() const {
    const auto stores = [this](const char* key, float value) { return Approximately(Stored(key).AsFloat(), value); };
    return stores("front_camber", frontWheels.Camber()) && stores("rear_camber", rearWheels.Camber()) &&
           stores("front_offset", frontWheels.offsetX) && stores("rear_offset", rearWheels.offsetX) &&
           isHeightInstalled();
}

void CustomSuspension::SetInstalled() {
    Json data = Edit();
    // SetHeightValue has already turned a negative request into default_height_value, so the stock
    // height is stored as that number.
    data.Set("front_value", frontWheels.target_height_value);
    data.Set("rear_value", rearWheels.target_height_value);
    data.Set("front_camber", frontWheels.Camber());
    data.Set("rear_camber", rearWheels.Camber());
    data.Set("front_offset", frontWheels.offsetX);
    data.Set("rear_offset", rearWheels.offsetX);
}

}  // namespace KorvelStudios::Vehicles::Customs
