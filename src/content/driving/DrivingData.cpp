#include "content/driving/DrivingData.h"

#include "engine/data/DataFile.h"
#include "engine/math/Random.h"
#include "engine/render/Texture.h"

namespace content {

using namespace engine;
using Vantor::CameraPreset;

namespace {

void ReadPlace(const DataNode& data, float& size, Pose& pose) {
    size = data["size"].Positive();
    pose = {data["position"].As<Vec3>(), Euler(data["pitch"].Float(), 0.f, 0.f)};
}

CameraPreset ReadView(const DataNode& data) {
    CameraPreset view{.PresetName = data["name"].Text(), .IsFirstPerson = data["firstPerson"].Or(false)};
    view.EnableRotation = true;
    view.CheckObstacles = !view.IsFirstPerson;
    if (view.IsFirstPerson) {
        view.LookingBackLimitAngle = data["lookBack"]["limit"].Positive();
        data["lookBack"].Read("inboard", view.LookingBackXOffset);
        data["lookBack"].Read("outboard", view.lookingOffsideXOffset);
    } else {
        ReadPlace(data["small"], view.MinTargetVehicleSize, view.minPose);
        ReadPlace(data["large"], view.MaxTargetVehicleSize, view.maxPose);
    }
    view.StandardFOV = data["fov"].Float(10.f, 120.f);
    view.BoostFOV = data["boostFov"].Float(10.f, 120.f);
    data.Read("speedFov", view.SpeedFOVOffset);
    view.SetRotationSpeed = data["turnSpeed"].Positive();
    const Vec2 pitchRange = data["pitchRange"].As<Vec2>();
    view.MinVerticalAngle = pitchRange.x;
    view.MaxVerticalAngle = pitchRange.y;

    if (const DataNode pullBack = data["pullBack"]; (view.EnableGForceOffset = pullBack.Exists())) {
        pullBack.Read("accelerating", view.AccelerationGForceMultiplier);
        pullBack.Read("braking", view.BrakeGForceMultiplier);
        pullBack.Read("smoothing", view.GForceLerp);
    }
    if (const DataNode shake = data["shake"]; (view.EnableShake = shake.Exists())) {
        shake.Read("radius", view.ShakeCameraRadius);
        shake.Read("speed", view.ShakeSpeed);
        shake.Read("from", view.MinSpeedForStartShake);
        shake.Read("full", view.MaxSpeedForMaxShake);
    }
    return view;
}

void ReadCameras(DrivingData& into) {
    const DataNode file = DataFile::Load("driving/cameras.json");
    into.nearClip = file["nearClip"].Positive();
    into.distanceToObstacle = file["distanceToObstacle"].Positive();
    for (const DataNode& view : file["views"].Items()) into.views.push_back(ReadView(view));
    file["views"].Require(!into.views.empty() && !into.views.front().IsFirstPerson,
                          "a list that begins with a view from outside");
}

DrivingData::Part ReadPart(const DataNode& data) {
    return {data["health"].Positive(), data["worstBlow"].Float(0.f, 1.f)};
}

DrivingData::Panel ReadPanel(const DataNode& data) {
    return {data["health"].Positive(),        data["mass"].Positive(),       data["swing"].Float(0.f, 90.f),
            data["hingeStrength"].Positive(), data["blownOffAt"].Positive(), data["blownOffIn"].Positive()};
}

void ReadDamage(DrivingData& into) {
    const DataNode file = DataFile::Load("driving/damage.json");
    into.damage.MaxCollisionMagnitude = file["hardest"].Positive();
    into.damage.MaxImpulseMagnitude = file["hardestCrush"].Positive();
    into.damage.MaxDeformRadiusInMaxMag = file["radiusAtHardest"].Positive();
    into.damage.DeformMultiplier = file["dentDepth"].Positive();
    into.damage.MaxContactPoints = file["contacts"].Int(1, 64);
    file.Read("falloff", into.damage.DamageDistanceCurve);
    file.Read("crumpleFrequency", into.damage.NoiseSize);
    into.motor = ReadPart(file["engine"]);
    into.wheel = ReadPart(file["wheel"]);
    into.bumper = ReadPanel(file["bumper"]);
    into.bonnet = ReadPanel(file["bonnet"]);
    into.glassHealth = file["glassHealth"].Positive();
}

/// A soft disc with a ragged edge and billows in it.
const TexturePtr& Puff() {
    static const TexturePtr texture = [] {
        constexpr int kSide = 64;
        Image image(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const Vec2 at = (Vec2(x, y) + 0.5f) / (kSide / 2.f);
                const float billows =
                    0.65f * Noise(at.x * 2.3f, at.y * 2.3f) + 0.35f * Noise(at.x * 5.1f + 7.f, at.y * 5.1f);
                const float disc = SmoothStep(0.f, 1.f, (1.f - Distance(at, Vec2(1.f))) * 1.7f);
                image.Set(x, y, kWhite.WithAlpha(disc * InverseLerp(0.32f, 0.66f, billows)));
            }
        }
        return std::make_shared<Texture>(std::move(image), Sampling{Wrap::Clamp, Filter::Linear});
    }();
    return texture;
}

constexpr int kMostParticles = 2000;  // of one system at once

ParticleSystem::Range ReadRange(const DataNode& data) {
    const Vec2 range = data.Or(Vec2(0.f));
    return {range.x, range.y};
}

ParticleSystem::Settings ReadParticles(const DataNode& data) {
    ParticleSystem::Settings settings;
    data.ReadOptional("color", settings.color);
    settings.maxParticles = data["max"].Int(1, kMostParticles);
    settings.size = ReadRange(data["size"]);
    settings.lifetime = ReadRange(data["lifetime"]);
    settings.speed = ReadRange(data["speed"]);
    data.ReadOptional("cone", settings.coneAngle);
    data.ReadOptional("radius", settings.radius);
    data.ReadOptional("growth", settings.growth);
    data.ReadOptional("drag", settings.drag);
    data.ReadOptional("gravity", settings.gravity);
    data.ReadOptional("stretch", settings.stretch);
    data.ReadOptional("lift", settings.lift);
    settings.rate = data["rate"].Or(InRange<float, 0.f, 1000.f>(settings.rate));
    settings.burst = data["burst"].Or(InRange<int, 0, kMostParticles>(settings.burst));
    settings.loop = settings.playOnEnable = settings.rate > 0.f;
    if (data["shines"].Or(false)) settings.blend = Blend::Additive;
    if (data["billows"].Or(false)) settings.texture = Puff();
    if (data.Has("fade")) {
        settings.colorOverLife.keys.clear();
        for (const Vec2 key : data["fade"].List<Vec2>())
            settings.colorOverLife.keys.push_back({key.x, kWhite.WithAlpha(key.y)});
    }
    return settings;
}

}  // namespace

const DrivingData& DrivingData::Get() {
    static const DrivingData data = [] {
        DrivingData read;
        ReadCameras(read);
        ReadDamage(read);
        const DataNode particles = DataFile::Load("driving/particles.json");
        // Those that the vehicles' effects are fitted with.
        particles.RequireKeys({"backfire", "boost", "crashDust", "dust", "dustCloud", "engineSmoke", "engineSoot",
                               "engineSteam", "exhaust", "shards", "sparks", "tyreSmoke"},
                              "a particle set");
        for (const auto& [name, system] : particles.Members()) read.particles[name] = ReadParticles(system);
        return read;
    }();
    return data;
}

}  // namespace content
