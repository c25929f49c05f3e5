/*
 * Reads a car's handling block into a Handling and checks the numbers on the way in. ReadHandling
 * lays the car's block over the shared handling.json, and a key missing from the car is answered
 * by the shared file. Nested blocks are paired the same way and passed to one reader each. The
 * checks run on the merged values, whichever file they came from.
 */
#include "content/chassis/Handling.h"

#include "engine/data/DataFile.h"

namespace content {

using namespace engine;

namespace {

/// The highest RPM lies this far above the limiter, which pulls the engine down by kLimiterDip.
constexpr float kLimiterHeadroom = 200.f, kLimiterDip = 400.f;

/// A car's own values over the common ones.
struct Layered {
    DataNode own, common;

    // The choice is made per key and takes the value whole: a car that lists its own "ratios"
    // replaces the shared list instead of adding to it.
    DataNode operator[](std::string_view key) const { return own.Has(key) ? own[key] : common[key]; }
    // Pairs the two inner blocks instead of picking one. A car whose "steering" holds only "lock"
    // still gets "abs" and the curves from the shared file, which operator[] alone would hide.
    Layered Block(std::string_view key) const { return {own[key], common[key]}; }
};

float NotNegative(const DataNode& node) {
    return node.Float(0.f, kInfinity);
}

Curve PositiveCurve(const DataNode& node) {
    Curve curve = node.As<Curve>();
    node.Require(
        !curve.keys.empty() && std::ranges::all_of(curve.keys, [](const Curve::Key& key) { return key.value > 0.f; }),
        "a curve that stays above 0");
    return curve;
}

WheelFrictionCurve ReadFriction(const DataNode& node) {
    const Vec4 values = node.As<Vec4>();
    // The slips are x and z, in the order the curve takes its four numbers. 0.2, 1, 0.5, 0.75
    // passes; equal slips of 0.5 and 0.5 do not, as the asymptote must lie strictly beyond the
    // extremum.
    node.Require(values.x > 0.f && values.z > values.x, "an extremum slip above 0 and below the asymptote slip");
    return {values.x, values.y, values.z, values.w};
}

Handling::Axle ReadAxle(const Layered& data) {
    return {data["driven"].Bool(), NotNegative(data["braking"]), data["grip"].Positive(),
            NotNegative(data["antiRoll"])};
}

Vantor::EngineConfig ReadEngine(const Layered& data) {
    Vantor::EngineConfig engine;
    engine.MaxMotorTorque = data["torque"].Positive();
    engine.MotorTorqueFromRpmCurve = PositiveCurve(data["torqueByRpm"]);
    engine.MinRPM = data["idleRpm"].Positive();
    engine.CutOffRPM = data["cutOffRpm"].Positive();
    // Both follow from the cut-off: at 6000 the highest RPM is 6200, and the limiter aims for
    // 5600.
    engine.MaxRPM = engine.CutOffRPM + kLimiterHeadroom;
    engine.TargetCutOffRPM = engine.CutOffRPM - kLimiterDip;
    // The bounds are fields filled in just above, so the idle and cut-off speeds have to be read
    // first.
    engine.RPMToNextGear = data["shiftUpRpm"].Float(engine.MinRPM, engine.CutOffRPM);
    engine.RPMToPrevGearDiff = data["shiftDownMargin"].Positive();
    engine.SpeedLimit = NotNegative(data["speedLimit"]);
    engine.TurboAdditionalTorque = NotNegative(data["turbo"]);
    // The data has no flag for this: a torque of 0 turns the turbo off, and 0 seconds does the
    // same for the boost below.
    engine.EnableTurbo = engine.TurboAdditionalTorque > 0.f;
    engine.BoostAmount = NotNegative(data["boostSeconds"]);
    engine.EnableBoost = engine.BoostAmount > 0.f;
    engine.ProbabilityBackfire = data["backfire"].Float(0.f, 1.f);
    return engine;
}

Vantor::GearboxConfig ReadGearbox(const Layered& data) {
    Vantor::GearboxConfig gearbox;
    for (const DataNode& ratio : data["ratios"].Items()) gearbox.GearsRatio.push_back(ratio.Positive());
    data["ratios"].Require(!gearbox.GearsRatio.empty(), "at least one gear");
    gearbox.ReversGearRatio = data["reverse"].Positive();
    gearbox.MainRatio = data["finalDrive"].Positive();
    gearbox.ChangeUpGearTime = NotNegative(data["shiftUpTime"]);
    gearbox.ChangeDownGearTime = NotNegative(data["shiftDownTime"]);
    return gearbox;
}

Vantor::SteerConfig ReadSteering(const Layered& data) {
    Vantor::SteerConfig steer;
    steer.MaxSteerAngle = data["lock"].Float(1.f, 60.f);
    steer.SteerLimitCurve = PositiveCurve(data["limitBySpeed"]);
    steer.SteerChangeSpeedToVelocity = PositiveCurve(data["rateIntoSlide"]);
    steer.SteerChangeSpeedFromVelocity = PositiveCurve(data["rateOutOfSlide"]);
    steer.HelpDriftIntensity = NotNegative(data["counterSteer"]);
    steer.HandBrakeAngularHelpCurve = data["handBrakeYaw"].As<Curve>();
    steer.DriftResistanceCurve = data["driftYaw"].As<Curve>();
    steer.DriftLimitAngle = NotNegative(data["driftLimit"]);
    steer.ABS = data["abs"].Float(0.f, 2.f);
    steer.TCS = data["tractionControl"].Float(0.f, 3.f);
    return steer;
}

}  // namespace

Handling ReadHandling(const DataNode& block) {
    // Loaded at the first call and kept for the rest of the run, so later calls do not read the
    // file again.
    static const DataNode common = DataFile::Load("driving/handling.json");
    const Layered data{block, common};
    Handling handling{
        .mass = data["mass"].Float(20.f, 50'000.f),
        .drag = NotNegative(data["drag"]),
        .centerOfMassHeight = data["centerOfMassHeight"].Float(),
        .frontWeight = data["frontWeight"].Float(0.2f, 0.8f),
        .travel = data["travel"].Float(0.05f, 0.4f),
        .rideFrequency = data["rideFrequency"].Positive(),
        .rideDamping = data["rideDamping"].Positive(),
        .rollCenter = data["rollCenter"].Float(),
        .wheelMass = data["wheelMass"].Float(0.5f, 500.f),
        .wheelDamping = NotNegative(data["wheelDamping"]),
        .rollingResistance = NotNegative(data["rollingResistance"]),
        .standingResistance = NotNegative(data["standingResistance"]),
        .brakeSpeed = data["brakeSpeed"].Positive(),
        .forwardFriction = ReadFriction(data["forwardFriction"]),
        .sidewaysFriction = ReadFriction(data["sidewaysFriction"]),
        .front = ReadAxle(data.Block("front")),
        .rear = ReadAxle(data.Block("rear")),
        .engine = ReadEngine(data.Block("engine")),
        .gearbox = ReadGearbox(data.Block("gearbox")),
        .steer = ReadSteering(data.Block("steering")),
    };
    // Tested after merging: a car that turns off the only axle the shared file drives has to turn
    // the other one on.
    block.Require(handling.front.driven || handling.rear.driven, "at least one driven axle");
    return handling;
}

}  // namespace content
