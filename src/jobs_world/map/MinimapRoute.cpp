/*
 * Finds a path along the streets and draws it as a line at the route's height. Requests store the
 * path in the shared currentPath, then measure it and redraw the line through the instance. While
 * the player drives, Update recalculates the route periodically and pulls its near end to the car
 * in between. A preview suspends that cycle until its flag is cleared.
 */
#include "jobs_world/map/MinimapRoute.h"

#include "engine/core/Tween.h"
#include "engine/render/LineRenderer.h"
#include "jobs_world/map/MapMarkerWorld.h"
#include "jobs_world/map/MapParameters.h"
#include "player_vehicles/player_car/PlayerCarManager.h"

using namespace engine;

namespace KorvelStudios {

using namespace Game::Map;

namespace {

constexpr float kRefreshSeconds = 0.5f, kCorrectionSeconds = 0.12f, kPreviewSeconds = 1.5f;
constexpr AreaMask kStreets = 1;
// Metres
constexpr std::array kSearchRadii{20.f, 50.f, 80.f, 120.f, 250.f, 400.f, 600.f};
constexpr float kPullRadius = 10.f;
constexpr float kBendSpacing = 5.f;
constexpr float kBendAngle = 5.f;

Vec3 PlayerPosition() {
    // Without a car the route would start at the world origin; the periodic refresh avoids this by
    // running only while the player is in a vehicle.
    const Ref<Transform> car = PlayerCarManager::player_targetVehicle.transform();
    return car ? car->Position() : kZero;
}

}  // namespace

void MinimapRoute::OnCreate() {
    if (!instance) instance = this;
    currentPath = {};
    lineRenderer->points.clear();
    lineAnimationPoint->object().SetActive(false);
}

void MinimapRoute::CalculeGPSRoute(Vec3 finishPoint) {
    if (!instance) return;
    instance->destination = finishPoint;
    // The preview flag has to be cleared, or Update would return early and the job's route would
    // not be refreshed.
    DisablePreviewRoute();
    instance->autoCalculate = true;
    CalculeRoute(PlayerPosition(), finishPoint);
}

void MinimapRoute::UnDrawLine() {
    if (!instance) return;
    // Only the job's route ends here. If a marker is enabled and the player is driving, a later
    // refresh draws the marker's route.
    instance->autoCalculate = false;
    instance->lineRenderer->points.clear();
    DisablePreviewRoute();
}

void MinimapRoute::PreviewRoute(Vec3 startPoint, Vec3 finishPoint) {
    if (!instance) return;
    instance->previewRoute = true;
    CalculeRoute(startPoint, finishPoint);
    // Redrawing a usable path stops the old tween and puts the point on the first corner, so the
    // new endless run must start after it.
    const bool found = currentPath.corners.size() >= 2;
    instance->lineAnimationPoint->object().SetActive(found);
    if (found)
        Tween::Path(instance->lineAnimationPoint, currentPath.corners, kPreviewSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(-1);
}

void MinimapRoute::DisablePreviewRoute() {
    if (!instance) return;
    instance->previewRoute = false;
    Tween::KillAll(instance->lineAnimationPoint);
    instance->lineAnimationPoint->object().SetActive(false);
}

float MinimapRoute::CalculeTargetRouteDistance(Vec3 startPoint, Vec3 finishPoint) {
    return GetPath(startPoint, finishPoint).Length();
}

NavPath MinimapRoute::GetPath(Vec3 startPoint, Vec3 finishPoint) {
    return NavMesh::CalculatePath(GetNearestNavmeshPoint(startPoint), GetNearestNavmeshPoint(finishPoint));
}

Vec3 MinimapRoute::GetNearestNavmeshPoint(Vec3 position) {
    // Tries the small radii first and widens only on failure: with the nearest street 60 m away,
    // 20 and 50 find nothing and 80 succeeds.
    for (float radius : kSearchRadii)
        if (const auto point = NavMesh::SamplePosition(position, radius, kStreets)) return *point;
    return position;
}

void MinimapRoute::CalculeRoute(Vec3 startPoint, Vec3 finishPoint) {
    currentPath = GetPath(startPoint, finishPoint);
    CalculePathDistance();
    if (instance) instance->ReDrawLine();
}

void MinimapRoute::CalculePathDistance() {
    if (instance) instance->routeDistance = currentPath.Length();
}

void MinimapRoute::ReDrawLine() {
    std::vector<Vec3>& points = lineRenderer->points;
    points.clear();
    // One corner makes no line, so a failed search leaves the line empty instead of showing the
    // previous route.
    if (currentPath.corners.size() < 2) return;
    Tween::KillAll(lineAnimationPoint);
    for (Vec3 corner : currentPath.corners) points.push_back(AtHeight(corner, kRouteHeight));
    lineAnimationPoint->SetPosition(points.front());
}

void MinimapRoute::RefreshRoute() {
    if (!PlayerCarManager::IsPlayerInVehicle()) return;
    // A job's destination takes precedence over the marker when both are active.
    if (autoCalculate || MapMarkerWorld::markerEnabled)
        CalculeRoute(PlayerPosition(), autoCalculate ? destination : MapMarkerWorld::destination);
}

void MinimapRoute::Update() {
    // This comes before the vehicle test, which would otherwise clear a preview shown on foot.
    if (previewRoute) return;
    const bool guiding = autoCalculate || MapMarkerWorld::markerEnabled;
    if (!guiding || !PlayerCarManager::IsPlayerInVehicle()) return lineRenderer->points.clear();
    // Real time keeps the route refreshing while the game is paused, as it is under the open map.
    sinceRefresh_ += Time::RealDelta();
    if (sinceRefresh_ >= kRefreshSeconds) {
        sinceRefresh_ = 0.f;
        RefreshRoute();
    }
    PullLineToCar();
}

/// Keeps the line's start on the car between two calculations.
void MinimapRoute::PullLineToCar() {
    if (lineRenderer->points.empty()) return;
    sinceCorrection_ += Time::Delta();
    if (sinceCorrection_ < kCorrectionSeconds) return;
    sinceCorrection_ = 0.f;
    const Vec3 car = PlayerPosition();
    // Moves every point within 10 m, not just the first, so corners close to the car collapse onto
    // it. With corners 4, 9 and 15 m away, the first two move and the third stays. Heights are
    // kept.
    for (Vec3& point : lineRenderer->points)
        if (FlatDistance(point, car) < kPullRadius) point = AtHeight(car, point.y);
}

void MinimapRoute::DetectCurves() {
    const std::vector<Vec3>& corners = currentPath.corners;
    lineAnimationPoint->object().SetActive(true);
    Vec3 lastMark = kZero;
    // The first and last corners have no turn to measure. A bend counts above 5 degrees and more
    // than 5 m from the last mark, so a curve made of many close corners isn't marked at each one.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const float turn = Angle(corners[i] - corners[i - 1], corners[i + 1] - corners[i]);
        if (turn <= kBendAngle || Distance(corners[i], lastMark) <= kBendSpacing) continue;
        lastMark = corners[i];
        Clone(lineAnimationPoint->object()).transform().SetPose(lastMark, kIdentity);
    }
}

}  // namespace KorvelStudios
