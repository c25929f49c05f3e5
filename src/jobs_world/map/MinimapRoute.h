#pragma once

#include "engine/navigation/NavMesh.h"

namespace engine {
class LineRenderer;
}

namespace KorvelStudios {

/// The GPS: a line on the map along the streets, from the player's car to a job's destination or else to his marker.
/// In a scene without one, the static operations that draw do nothing.
class MinimapRoute final : public engine::Component {
public:
    static inline engine::Ref<MinimapRoute> instance;
    /// What the line was last drawn from.
    static inline engine::NavPath currentPath;

    engine::Ref<engine::LineRenderer> lineRenderer;     ///< has no points while no route shows
    engine::Ref<engine::Transform> lineAnimationPoint;  ///< runs along a previewed route
    engine::Vec3 destination;
    bool autoCalculate = false;  ///< a job's route is active
    bool previewRoute = false;
    float routeDistance = 0.f;  ///< metres

    /// Draws the route at once, and keeps it up to date until it is disabled.
    static void CalculeGPSRoute(engine::Vec3 finishPoint);
    static void DisableGPSRoute() { UnDrawLine(); }
    static void UnDrawLine();
    /// Shows a route, even on foot, until UnDrawLine or CalculeGPSRoute.
    static void PreviewRoute(engine::Vec3 startPoint, engine::Vec3 finishPoint);
    static void DisablePreviewRoute();

    // These three leave the line alone.
    /// 0 when there is no route.
    static float CalculeTargetRouteDistance(engine::Vec3 startPoint, engine::Vec3 finishPoint);
    static engine::NavPath GetPath(engine::Vec3 startPoint, engine::Vec3 finishPoint);
    /// The position itself when no street is within 600 m.
    static engine::Vec3 GetNearestNavmeshPoint(engine::Vec3 position);

    static void CalculeRoute(engine::Vec3 startPoint, engine::Vec3 finishPoint);
    static void CalculePathDistance();
    void ReDrawLine();
    void RefreshRoute();
    /// Leaves a copy of the animation point at each bend of the route.
    void DetectCurves();

private:
    void OnCreate() override;
    void Update() override;
    void PullLineToCar();

    float sinceRefresh_ = 0.f;     ///< real time
    float sinceCorrection_ = 0.f;  ///< game time
};

}  // namespace KorvelStudios
