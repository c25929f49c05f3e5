/*
 * Shows a vehicle's speed and, if it is a car, its gear, revs, turbo, boost and warning lamps,
 * beside a diagram that colours engine and wheels by health. Initialize builds the diagram and
 * listens to the parts, and Uninitialize undoes both; in between, health arrives by action while
 * Update polls the rest. The gear text, its circle and the needle share one colour, which a
 * routine blends when the revs enter another band.
 */
#include "vehicle/hud/CarStateUI.h"

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "vehicle/body/Wheel.h"
#include "vehicle/common/Settings.h"
#include "vehicle/hud/GearLetter.h"

namespace Vantor {

using namespace engine;

namespace {

constexpr float kNeedleSpeed = 15.f, kLampFadeSpeed = 10.f;  // per second
constexpr float kHighBand = 300.f, kMediumBand = 1500.f;     // RPM below the limiter

void TurnNeedle(Transform& needle, float from, float to, float share) {
    needle.SetLocalRotation(AngleAxis(Lerp(from, to, share), kForward));
}

// Lights at once but fades out, from full to nothing in a tenth of a second, so even a one-frame
// signal leaves a trace.
void UpdateLamp(const Ref<ui::Graphic>& lamp, bool lit) {
    if (lamp) lamp->SetAlpha(lit ? 1.f : MoveTowards(lamp->Alpha(), 0.f, kLampFadeSpeed * Time::Delta()));
}

}  // namespace

void CarStateUI::OnCreate() {
    MeasurementUnits->SetText(B::GameSettings().EnumMeasurementSystem == MeasurementSystem::Mile ? "mph" : "kmh");
}

bool CarStateUI::Initialize(Ref<VehicleController> vehicle) {
    if (!InitializePlayer::Initialize(vehicle)) return false;
    TurboStateGO->SetActive(Car() && Car()->Engine.EnableTurbo);
    BoostStateGO->SetActive(Car() && Car()->Engine.EnableBoost);
    BuildWheelDiagram();

    const Ref<DamageableObject> engine = Car() ? Car()->EngineDamageableObject : nullptr;
    EngineImage->object().SetActive(bool(engine));
    if (engine) Watch(*engine, *EngineImage);

    for (const auto& lamp : {HandbrakeIcon, ABSIcon, TCSIcon})
        if (lamp) lamp->SetAlpha(0.f);
    return true;
}

void CarStateUI::Uninitialize() {
    // Handlers go before the images they colour are destroyed. The lists are emptied as they are
    // walked, so a second call finds nothing, and a part may already be gone by now.
    for (const auto& part : std::exchange(watched_, {}))
        if (part) part->OnChangeHealthAction.Disconnect(this);
    for (const auto& image : std::exchange(wheelImages_, {})) Destroy(image->object());
    InitializePlayer::Uninitialize();
}

void CarStateUI::BuildWheelDiagram() {
    float farthest = 0.f;
    for (const auto& wheel : Vehicle()->Wheels) farthest = std::max(farthest, Length(wheel->LocalPositionOnAwake()));
    // Fits the layout to the wheel farthest from the origin: if that is 2 m away and the limit is
    // 100, the scale is 50 and a wheel at x = 0.8 lands at 40. With no distance to fit, zero
    // avoids the division.
    const float scale = farthest > 0.f ? MaxLocalDistanceBetweenWheels / farthest : 0.f;

    SceneObject& pattern = WheelImageRef->object();
    pattern.SetActive(false);
    for (const auto& wheel : Vehicle()->Wheels) {
        SceneObject& copy = Clone(pattern, pattern.transform().Parent());
        copy.SetName(fmt::format("{}_{}", pattern.Name(), wheelImages_.size()));
        copy.SetActive(true);
        ui::Image& image = *wheelImages_.emplace_back(copy.Get<ui::Image>());
        const Vec3 place = wheel->LocalPositionOnAwake() * scale;
        // Seen from above: the vehicle's forward axis becomes the image's vertical one.
        image.rect().SetAnchoredPosition({place.x, place.z});
        Watch(*wheel, image);
    }
}

// Paints the present health first, as the part may be damaged before it is watched, and repaints
// on each change. The part is remembered so that Uninitialize can disconnect it.
void CarStateUI::Watch(DamageableObject& part, ui::Image& image) {
    OnChangeHealthPart(part, image);
    part.OnChangeHealthAction.Connect(
        this, [this, part = Ref(part), image = Ref(image)](float) { OnChangeHealthPart(*part, *image); });
    watched_.emplace_back(part);
}

// Whole and dead parts have colours of their own, outside the blend: 0.99 is close to
// HightHPPartColor, not FullHPPartColor.
void CarStateUI::OnChangeHealthPart(const DamageableObject& part, ui::Image& image) const {
    const float health = part.HealthPercent();
    image.SetColor(health >= 1.f   ? FullHPPartColor
                   : health <= 0.f ? DeadPartColor
                                   : Lerp(LowHPPartColor, HightHPPartColor, health));
}

void CarStateUI::Update() {
    if (Vehicle()) UpdateSpeed();
    if (!Car()) return;
    const CarController& car = *Car();
    // The exchange stores the new gear and yields the old one, so the text is set only when the
    // gear changes.
    if (std::exchange(currentGear_, ShownGear(car)) != ShownGear(car))
        CurrentGearText->SetText(GearLetter(currentGear_));
    UpdateTachometer(car);
    UpdateGauges(car);
}

void CarStateUI::UpdateSpeed() {
    if (updateSpeedTimer_ > 0.f) {
        updateSpeedTimer_ -= Time::Delta();
        return;
    }
    CurrentSpeedText->SetText(std::to_string(RoundToInt(Vehicle()->SpeedInHour())));
    updateSpeedTimer_ = UpdateSpeedTime;
}

void CarStateUI::UpdateTachometer(const CarController& car) {
    // Closes a share of the remaining gap each frame, a quarter of it at 60 frames a second, so
    // the needle trails the engine. The bands below use the true revs instead.
    rpmPercent_ = Lerp(rpmPercent_, car.EngineRPM() / car.MaxRPM(), kNeedleSpeed * Time::Delta());
    TurnNeedle(*ArrowRotateTransform, ZeroRpmArrowAngle, MaxRpmArrowAnle, rpmPercent_);
    FillTachometrImage->SetFillAmount(Lerp(ZeroRpmFill, MaxRpmFill, rpmPercent_));

    // With a cut-off at 7000 RPM, High begins above 6700 and Medium above 5500.
    const float headroom = car.Engine.CutOffRPM - car.EngineRPM();
    const RpmState band = headroom < kHighBand     ? RpmState::High
                          : headroom < kMediumBand ? RpmState::Medium
                                                   : RpmState::Low;
    // In an unchanged band a running blend is left to finish. On a change the old one is stopped
    // first, or two routines would write the same colours.
    if (std::exchange(rpmState_, band) == band) return;
    setColor_.Stop();
    setColor_ = Run(DoSetColor(band == RpmState::High     ? HighRpmColor
                               : band == RpmState::Medium ? MediumRpmColor
                                                          : LowRpmColor));
}

void CarStateUI::UpdateGauges(const CarController& car) {
    if (car.Engine.EnableTurbo) TurnNeedle(*TurboArrowTransform, ZeroTurboAngle, MaxTurboAngle, car.CurrentTurbo());
    if (car.Engine.EnableBoost) {
        // Boost left is measured against the engine's full amount, so half a supply fills the
        // image midway between its two limits.
        BoostFillImage->SetFillAmount(
            Lerp(ZeroBoostFillAmount, MaxBoostFillAmount, InverseLerp(0.f, car.Engine.BoostAmount, car.BoostAmount())));
    }
    UpdateLamp(HandbrakeIcon, car.InHandBrake());
    UpdateLamp(ABSIcon, car.ABSIsActive());
    UpdateLamp(TCSIcon, car.Steer.TCS > 0.f && car.TCSMultiplayer() < 1.f);
}

// Starts from the colour now on screen, so a blend cut short by another band continues without a
// jump.
Routine CarStateUI::DoSetColor(Color targetColor) {
    const Color start = CurrentGearText->GetColor();
    for (float t = 0.f; t < 1.f;) {
        t += Time::Delta() * ChangeColorSpeed;
        const Color color = Lerp(start, targetColor, t);
        CurrentGearText->SetColor(color);
        GearCircleImage->SetColor(color);
        ArrowImage->SetColor(color);
        co_await NextFrame();
    }
}

}  // namespace Vantor
