/*
 * Attaches particle systems and skid marks to vehicles, glass and kinds of ground. Cars and plain
 * vehicles share FitBodyEffects, to which cars add exhaust, backfire, boost and engine smoke. The
 * particle systems are made by AddParticles, which looks their settings up by name in DrivingData;
 * some callers then alter single values.
 */
#include "content/driving/DrivingData.h"
#include "content/driving/VehicleKit.h"
#include "engine/render/TrailRenderer.h"
#include "vehicle/body/CarController.h"
#include "vehicle/body/Wheel.h"
#include "vehicle/effects/CarVFX.h"

namespace content {

using namespace engine;
using namespace Vantor;

namespace {

constexpr float kSkidMarkSeconds = 12.f, kSkidMarkWidth = 0.22f;
constexpr float kSparkSpeed = 0.f, kDebrisSpeed = 5.f;  // m/s into the obstacle
constexpr float kBonnetAboveEngine = 0.25f;

ParticleSystem& AddParticles(SceneObject& parent, const std::string& name, Vec3 position = kZero,
                             Vec3 direction = kUp) {
    auto& system = parent.AddChild(name, position, FromToRotation(kForward, direction)).Add<ParticleSystem>();
    // The name serves twice, as the child's name and as the key into the data, so an effect needs
    // an entry under exactly this name. The assignment replaces the settings whole, so changes
    // such as the shards' radius must come afterwards.
    system.settings = DrivingData::Get().particles.at(name);
    return system;
}

void FitBodyEffects(VehicleVFX& effects) {
    SceneObject& holder = effects.object();
    auto& mark = holder.AddChild("Skid mark").Add<TrailRenderer>();
    mark.time = kSkidMarkSeconds;
    mark.width = kSkidMarkWidth;
    effects.TrailRef = mark;

    effects.CollisionParticlesList = {{AddParticles(holder, "sparks"), kAllLayers, kSparkSpeed, kDebrisSpeed}};
    effects.DefaultCollisionParticles = AddParticles(holder, "crashDust");
    // These sparks are a child of the dust, which is already turned from forward to up, so
    // kForward adds no further turn and both point the same way.
    AddParticles(effects.DefaultCollisionParticles->object(), "sparks", kZero, kForward);
}

/// Nothing for paved ground.
std::optional<Color> DustColor(GroundType type) {
    // An empty result does more than leave out a colour: AddGroundParticles takes it to mean tyre
    // smoke and no idle dust.
    switch (type) {
        case GroundType::Ground: return Color::Hex(0x9C9066);
        case GroundType::Sand: return Color::Hex(0xE6D2A2);
        case GroundType::Gravel: return Color::Hex(0xBDB6AA);
        case GroundType::Dirt: return Color::Hex(0xC08A5C);
        case GroundType::Desert: return Color::Hex(0xD8B080);
        default: return std::nullopt;
    }
}

}  // namespace

void AddVehicleEffects(VehicleController& vehicle) {
    FitBodyEffects(vehicle.object().AddChild("Effects").Add<VehicleVFX>());
}

void AddCarEffects(CarController& car, const std::vector<Vec3>& exhausts, Vec3 engineBay) {
    SceneObject& holder = car.object().AddChild("Effects");
    CarVFX& effects = holder.Add<CarVFX>();
    FitBodyEffects(effects);
    for (const Vec3& pipe : exhausts) {
        effects.ExhaustParticles.emplace_back(AddParticles(holder, "exhaust", pipe, kBack));
        effects.BackFireParticles.emplace_back(AddParticles(holder, "backfire", pipe, kBack));
        // Read once here, so EnableBoost must be set on the car before this call.
        if (car.Engine.EnableBoost) effects.BoostParticles.emplace_back(AddParticles(holder, "boost", pipe, kBack));
    }
    const Vec3 bonnet = engineBay + kUp * kBonnetAboveEngine;
    effects.EngineHealth75Particles = AddParticles(holder, "engineSteam", bonnet);
    effects.EngineHealth50Particles = AddParticles(holder, "engineSmoke", bonnet);
    effects.EngineHealth25Particles = AddParticles(holder, "engineSoot", bonnet);
}

ParticleSystem& AddGlassShards(SceneObject& glass, Vec3 localPosition, float size) {
    ParticleSystem& shards = AddParticles(glass, "shards", localPosition);
    // A pane 1.5 wide gets a radius of 0.6, which spans 1.2 and stays within the pane's width.
    shards.settings.radius = size * 0.4f;
    return shards;
}

void AddGroundParticles(SceneObject& holder, GroundConfig& ground) {
    const std::optional<Color> dust = DustColor(ground.GroundType);
    ground.SpeedDependent = true;
    ground.SlipParticles = AddParticles(holder, dust ? "dustCloud" : "tyreSmoke");
    // Paved ground ends here: the smoke keeps the colour from the data and IdleParticles is left
    // as it was.
    if (!dust) return;
    ground.SlipParticles->settings.color = *dust;
    // Grass holds its soil until a tyre tears at it.
    if (ground.GroundType == GroundType::Ground) return;
    ground.IdleParticles = AddParticles(holder, "dust");
    ground.IdleParticles->settings.color = *dust;
}

}  // namespace content
