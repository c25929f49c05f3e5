#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"
#include "places/triggers/ITriggerEvent.h"

namespace KorvelStudios {

/// Which stops of which jobs a checkpoint can be.
struct JobTypeCheckpoint {
    bool food = false, objects = false;
    bool EnterPassenger = false, ExitPassenger = false;

    bool Overlaps(const JobTypeCheckpoint& other) const {
        return (food && other.food) || (objects && other.objects) || (EnterPassenger && other.EnterPassenger) ||
               (ExitPassenger && other.ExitPassenger);
    }
};

/// Which goods can be collected at a checkpoint.
struct ColectPoint {
    bool colectFood = false, colectObjects = false;
};

/// A spot on a street where a job can stop. It is dark, and ignores the player, until a job lights it.
class CheckpointJob : public engine::Component, public ITriggerEvent {
public:
    JobTypeCheckpoint jobTypeCheckpoint;
    ColectPoint colectPoint;
    engine::Ref<engine::SceneObject> visual;
    engine::Ref<engine::SceneObject> checkpointMinimapIcon;
    engine::Ref<engine::Transform> passengerPoint;  ///< where a passenger waits; optional

    bool isEnabled = false;
    engine::Ref<engine::SceneObject> spawnedMinimapIcon;  ///< stands in for the built-in icon

    /// As it was on the first frame.
    engine::Vec3 WorldPosition() const { return worldPosition_; }
    void SetWorldPosition(engine::Vec3 position) { worldPosition_ = position; }
    engine::Transform& minimapIcon() const;

    /// Going dark also drops a spawned icon.
    void SetEnableVisual(bool value);
    /// `name` is a template under "Minimap/Icons/"; an empty one only drops the spawned icon.
    void SpawnMinimapIcon(std::string_view name);
    void DestroySawnedMinimapIcon();

    void OnEnterTrigger(DetectTrigger& detectTrigger) override;
    void OnExitTrigger(DetectTrigger&) override {}

private:
    void Start() override;
    void RefreshBuiltInIcon();
    void DrawGizmos() const;

    engine::Vec3 worldPosition_;
};

}  // namespace KorvelStudios
