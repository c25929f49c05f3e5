/*
 * Sets how many vehicles the traffic system may have and answers questions about roads. The number
 * from the graphics setting and the limit are static; each setter stores its value and calls
 * RefreshTrafficDensity, which combines them. The component applies the setting after a short
 * delay, then polls it and restarts the traffic when it changes.
 */
#include "jobs_world/traffic/KorvelTrafficManager.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "kits/traffic/TrafficSystem.h"
#include "shell/Layers.h"
#include "shell/settings/Parameters.h"

namespace KorvelStudios {

using namespace engine;
using kits::TrafficSystem;

namespace {

constexpr float kCarsAtFullDensity = 20.f;
constexpr float kStartDelay = 0.5f, kCheckInterval = 0.16f;

void RestartWithSetting() {
    // The new number is set before the traffic is cleared, so that cars arriving afterwards
    // already fall under it.
    KorvelTrafficManager::SetTrafficDensity(GraphicsParameters::trafficDensity);
    if (TrafficSystem::Instance) TrafficSystem::Instance->ClearTraffic(kZero, kInfinity);
}

std::string ToText(Vec3 point) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

}  // namespace

void KorvelTrafficManager::Start() {
    Run(Initialize());
}

Routine KorvelTrafficManager::Initialize() {
    co_await Seconds(kStartDelay);
    RestartWithSetting();
    initialized_ = true;
}

void KorvelTrafficManager::Update() {
    // Time is not counted until the delayed start is over. As lapsedTime_ begins at 1, above the
    // interval, the first update after that checks at once.
    if (!initialized_ || (lapsedTime_ += Time::Delta()) < kCheckInterval) return;
    lapsedTime_ = 0.f;
    // An exact comparison works here because currentDensity is a plain copy of the setting.
    if (GraphicsParameters::trafficDensity != currentDensity) RestartWithSetting();
}

void KorvelTrafficManager::SetTrafficDensity(float intensityFactor) {
    currentDensity = intensityFactor;
    // Fractions are cut off: a density of 0.58 gives 11.6 and so 11 cars.
    TrafficNumber = FloorToInt(std::trunc(intensityFactor * kCarsAtFullDensity));
    RefreshTrafficDensity();
}

void KorvelTrafficManager::SetTrafficLimit(int limit) {
    TrafficLimit = limit;
    RefreshTrafficDensity();
}

void KorvelTrafficManager::RefreshTrafficDensity() {
    const Ref<TrafficSystem> traffic = TrafficSystem::Instance;
    // A scene that is being unloaded switches its traffic off, and may then still end a visit to a density trigger.
    if (!traffic || !traffic->ActiveAndEnabled()) return;
    // With 14 cars asked for, a limit of 5 gives 5, a limit of 30 leaves 14, and -1 leaves 14 as
    // well. A limit of 0 allows none.
    traffic->SetMaxVehicles(TrafficLimit >= 0 ? Clamp(TrafficNumber, 0, TrafficLimit) : TrafficNumber);
    if (const Ref<Camera> camera = Camera::Main()) {
        const Transform& eye = camera->transform();
        traffic->UpdateVehicleDensity(eye.Position(), eye.Forward(), eye.Position());
    }
}

Vec3 KorvelTrafficManager::NearestRoadPoint(Vec3 position) {
    constexpr LayerMask kPaved = MaskOf(Layers::kDefault, Layers::kRoad);
    constexpr float kFromHeight = 100.f, kDepth = 200.f, kRadius = 10.f;
    // The search ignores the position's own height: it runs from 100 down to -100 and takes the
    // first surface it meets, so a bridge wins over the road below it.
    const Vec3 above(position.x, kFromHeight, position.z);
    if (const auto hit = Physics::Raycast(above, kDown, kDepth, kPaved)) {
        Log::Info("Econtrado Raycast {}", ToText(hit->point));
        return hit->point;
    }
    // The ray missed, so a ball of radius 10 is dropped along the same line to catch a surface a
    // little to the side.
    if (const auto hit = Physics::SphereCast(above, kRadius, kDown, kDepth, kPaved)) {
        Log::Info("Econtrado SphereCast {}", ToText(hit->point));
        return hit->point;
    }
    Log::Info("Nao Econtrado {}", ToText(position));
    return position;
}

std::vector<Vec3> KorvelTrafficManager::GetPathDestination(Vec3 start, Vec3 destination) {
    if (!TrafficSystem::Instance) return {};
    const kits::LaneGraph& graph = TrafficSystem::Instance->Graph();
    const Vec3 from = NearestRoadPoint(start), to = NearestRoadPoint(destination);
    std::vector<Vec3> points;
    // No path becomes an empty list. The result holds waypoints only; the start and destination
    // are not added to it.
    for (const int waypoint : graph.FindPath(from, to).value_or(std::vector<int>{}))
        points.push_back(graph.WaypointPosition(waypoint));
    return points;
}

}  // namespace KorvelStudios
