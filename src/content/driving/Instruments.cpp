#include "content/driving/Instruments.h"

#include "content/driving/DrivingControls.h"
#include "engine/ui/Slider.h"
#include "player_vehicles/player_car/VehicleDashboardUI.h"
#include "vehicle/hud/CarStateUI.h"

namespace content {

using namespace engine;

namespace {

constexpr float kDialSize = 208.f, kPhoneDialSize = 176.f;

// The rev counter's scale, in degrees clockwise from the top.
constexpr float kScaleStart = -120.f, kScaleSweep = 240.f;
constexpr float kRedline = 0.85f;  // of the scale
constexpr int kTicks = 20, kTicksPerMajor = 2;
constexpr float kArcInset = 9.f, kArcWidth = 9.f;

constexpr float kFuelStart = 216.f, kFuelSweep = 72.f;
constexpr float kLowFuel = 0.15f;
constexpr float kSpeedReadingSeconds = 0.08f;

struct Dial {
    Widget face;
    Ref<ui::Image> revs, needleTip, gearRing;
    Ref<Transform> needle;
    Ref<ui::Text> speed, unit, gear;
};

Quat Clockwise(float degrees) {
    return AngleAxis(-degrees, kForward);
}

ui::Image& AddArc(Widget face, std::string name, Color color, float start, float sweep, float width = kArcWidth,
                  ui::Fill direction = ui::Fill::Clockwise) {
    auto& arc = face.Panel(std::move(name), color, kRound).Fill(kArcInset).As<ui::Image>();
    arc.SetStroke(width);
    arc.SetFill(direction, start, sweep);
    return arc;
}

/// A bar along the radius, `inset` from the rim, on an arm that turns about the face's centre. Gives the bar.
Widget AddRadialBar(Widget face, std::string name, float angle, float inset, Vec2 size, Color color) {
    const Widget arm = face.Group(std::move(name)).Fill();
    arm.As<Transform>().SetLocalRotation(Clockwise(angle));
    return arm.Panel("bar", color, kRound).Size(size.x, size.y).Pin(kTop, {0.f, -inset});
}

void AddScale(Widget face) {
    AddArc(face, "track", kWhite.WithAlpha(0.14f), kScaleStart, kScaleSweep * kRedline);
    AddArc(face, "redline", Colors().danger.WithAlpha(0.6f), kScaleStart + kScaleSweep * kRedline,
           kScaleSweep * (1.f - kRedline));
    for (int i = 0; i <= kTicks; ++i) {
        const float share = float(i) / kTicks;
        const bool major = i % kTicksPerMajor == 0;
        const Color color = share >= kRedline ? Colors().danger : Colors().text;
        AddRadialBar(face, "tick", kScaleStart + kScaleSweep * share, kArcInset + kArcWidth + 5.f,
                     {2.f, major ? 9.f : 5.f}, color.WithAlpha(major ? 0.8f : 0.4f));
    }
}

Dial BuildDial(Widget canvas, bool phone) {
    const float size = phone ? kPhoneDialSize : kDialSize, scale = size / kDialSize;
    const Widget face = canvas.Hud("hud").Panel("dial", Colors().glass, kRound).Size(size, size).Shadow();
    face.Pin(kBottomRight, phone ? Vec2(-kPedalsWidth, kGap) : Vec2(-kMargin, kMargin));
    face.As<ui::Image>().SetOutline(1.5f, kWhite.WithAlpha(0.18f));
    AddScale(face);

    Dial dial{face};
    dial.revs = AddArc(face, "revs", Colors().accent, kScaleStart, kScaleSweep);
    dial.revs->SetFillAmount(0.f);
    const Widget tip = AddRadialBar(face, "needle", kScaleStart, kArcInset - 4.f, {5.f, 32.f}, Colors().text);
    dial.needleTip = tip;
    dial.needle = tip.Parent();

    dial.speed = face.Label("0", Type::Display)
                     .Named("speed")
                     .Align(kCenter)
                     .Width(140.f)
                     .FontSize(std::round(50.f * scale * scale))
                     .Pin(kCenter, {0.f, 21.f * scale});
    dial.unit = face.Label("km/h", Type::Caption).Named("unit").Pin(kCenter, {0.f, -12.f * scale});
    const Widget gear = face.Panel("gear", Colors().accent, 10.f).Size(34.f, 32.f).Pin(kCenter, {0.f, -48.f * scale});
    dial.gearRing = gear;
    dial.gearRing->SetStroke(2.f);
    dial.gear = gear.Label("N", Type::Heading).Tint(Colors().accent);
    return dial;
}

/// A slider that has no looks of its own.
ui::Slider& AddGauge(Widget face, std::string name, std::function<void(float)> show) {
    auto& gauge = face.Group(std::move(name)).Add<ui::Slider>();
    gauge.navigable = false;
    gauge.onValueChanged.Connect(gauge, std::move(show));
    return gauge;
}

/// A short arc in the gap at the bottom of the scale, which fills from the left.
ui::Image& AddBottomArc(Widget holder, Color color) {
    constexpr float kWidth = 7.f;
    AddArc(holder, "track", kWhite.WithAlpha(0.14f), kFuelStart, kFuelSweep, kWidth, ui::Fill::Anticlockwise);
    return AddArc(holder, "level", color, kFuelStart, kFuelSweep, kWidth, ui::Fill::Anticlockwise);
}

ui::Slider& AddFuelGauge(Widget face) {
    const Widget holder = face.Group("fuel").Fill();
    const Ref<ui::Image> level = AddBottomArc(holder, Colors().positive);
    const Ref<ui::Image> pump = holder.Icon("local_gas_station", 20.f).Tint(Colors().muted).Pin({0.29f, 0.24f});
    ui::Slider& gauge = AddGauge(holder, "gauge", [level, pump](float fuel) {
        level->SetFillAmount(fuel);
        level->SetColor(fuel < kLowFuel ? Colors().danger : Colors().positive);
        pump->SetColor(fuel < kLowFuel ? Colors().danger : Colors().muted);
    });
    gauge.SetValueWithoutNotify(1.f);
    return gauge;
}

void AddDamageDiagram(Widget plate, Vantor::CarStateUI& hud) {
    const Widget diagram = plate.Group("damage").Size(80.f, 96.f);
    diagram.Panel("body", Colors().muted, 12.f).Size(34.f, 84.f).As<ui::Image>().SetStroke(2.f);
    hud.EngineImage = diagram.Panel("engine", kWhite, 4.f).Size(18.f, 16.f).Pin(kCenter, {0.f, 24.f});
    hud.WheelImageRef = diagram.Panel("wheel", kWhite, 3.f).Size(10.f, 20.f);
    hud.MaxLocalDistanceBetweenWheels = 36.f;
    hud.FullHPPartColor = Colors().positive;
    hud.HightHPPartColor = Colors().accent;
    hud.LowHPPartColor = Colors().danger;
    hud.DeadPartColor = kBlack;
}

void AddTurboGauge(Widget plate, Vantor::CarStateUI& hud) {
    const Widget turbo = plate.Group("turbo").Size(80.f, 96.f);
    const Widget face = turbo.Group("face").Size(80.f, 80.f).Pin(kTop);
    AddArc(face, "track", Colors().info.WithAlpha(0.6f), kScaleStart, kScaleSweep, 4.f);
    hud.TurboArrowTransform = AddRadialBar(face, "needle", kScaleStart, 16.f, {3.f, 26.f}, Colors().text).Parent();
    turbo.Label("TURBO", Type::Overline).Pin(kBottom, {0.f, 8.f});
    hud.TurboStateGO = turbo;
    hud.ZeroTurboAngle = -kScaleStart;
    hud.MaxTurboAngle = -(kScaleStart + kScaleSweep);
}

}  // namespace

Vantor::InitializePlayer& BuildDashboard(Widget canvas, bool phone, Ref<ui::Text> manualGearLabel) {
    const Dial dial = BuildDial(canvas, phone);
    auto& dashboard = canvas.Add<KorvelStudios::VehicleDashboardUI>();
    dashboard.textSpeed = dial.speed;
    dashboard.textGear = dial.gear;
    dashboard.textGearManualBox = manualGearLabel;
    dashboard.UpdateSpeedTime = kSpeedReadingSeconds;
    dashboard.sliderGas = AddFuelGauge(dial.face);
    dashboard.sliderRPM = AddGauge(dial.face, "rev gauge", [arc = dial.revs, needle = dial.needle](float revs) {
        arc->SetFillAmount(revs);
        arc->SetColor(Lerp(Colors().accent, Colors().danger, InverseLerp(kRedline - 0.1f, kRedline + 0.05f, revs)));
        needle->SetLocalRotation(Clockwise(kScaleStart + kScaleSweep * revs));
    });
    return dashboard;
}

Vantor::InitializePlayer& BuildTestInstruments(Widget canvas, bool phone) {
    const Dial dial = BuildDial(canvas, phone);
    auto& hud = canvas.Add<Vantor::CarStateUI>();
    hud.UpdateSpeedTime = kSpeedReadingSeconds;
    hud.CurrentSpeedText = dial.speed;
    hud.CurrentGearText = dial.gear;
    hud.MeasurementUnits = dial.unit;
    hud.GearCircleImage = dial.gearRing;
    hud.ArrowImage = dial.needleTip;
    hud.ArrowRotateTransform = dial.needle;
    hud.ZeroRpmArrowAngle = -kScaleStart;
    hud.MaxRpmArrowAnle = -(kScaleStart + kScaleSweep);
    hud.FillTachometrImage = dial.revs;
    hud.MaxRpmFill = 1.f;
    hud.LowRpmColor = Colors().text;
    hud.MediumRpmColor = Colors().accent;
    hud.HighRpmColor = Colors().danger;
    hud.CurrentGearText->SetColor(hud.LowRpmColor);
    hud.GearCircleImage->SetColor(hud.LowRpmColor);

    const Widget boost = dial.face.Group("boost").Fill();
    hud.BoostStateGO = boost;
    hud.BoostFillImage = AddBottomArc(boost, Colors().info);

    const Widget plate = dial.face.Parent().Column("state", 4.f).Padding(8.f).Plate(Colors().glass);
    phone ? plate.Pin(kTop, {0.f, -kMargin}) : plate.Pin(kBottomRight, {-kMargin - kDialSize - kGap, kMargin});
    const Widget gauges = plate.Row("gauges", 0.f).Align(kCenter);
    AddDamageDiagram(gauges, hud);
    AddTurboGauge(gauges, hud);
    const Widget lamps = plate.Row("lamps", 8.f).Align(kCenter);
    hud.ABSIcon = lamps.Label("ABS", Type::Overline).Tint(Colors().accent);
    hud.HandbrakeIcon = lamps.Label("(P)", Type::Overline).Tint(Colors().danger);
    hud.TCSIcon = lamps.Label("TCS", Type::Overline).Tint(Colors().accent);
    return hud;
}

}  // namespace content
