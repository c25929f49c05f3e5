#pragma once

#include "engine/core/SceneObject.h"
#include "places/triggers/ITriggerEvent.h"

namespace KorvelStudios {

/// At the edge of the world or under it: brings the player back, behind a black screen.
class WorldLimitTrigger final : public engine::Component, public ITriggerEvent {
public:
    bool underWorld = false;
    bool playerInsideTrigger = false;

    void OnEnterTrigger(DetectTrigger& detectTrigger) override;
    void OnExitTrigger(DetectTrigger& detectTrigger) override;

    /// The terrain or bridge deck above or below a position; without one `OutPosition` is zero.
    static bool CheckGroundOnPosition(engine::Vec3 position, engine::Vec3& OutPosition);

private:
    engine::Routine Reposition();
    static void CheckVehicleUnderWorld();
    static void RepositionPlayerVehicle();
    static void RepositionPlayer();
};

}  // namespace KorvelStudios
