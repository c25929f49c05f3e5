#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "places/triggers/ITriggerEvent.h"

namespace KorvelStudios::Triggers {

/// A speed camera across a road. Driving through it photographs the player's car; its best speed is kept in the
/// profile under its key, per scene.
class SpeedRadarTrigger : public engine::Component, public ITriggerEvent {
public:
    static constexpr float kPhotoFrom = 20.f;        ///< km/h; slower passes only bring up the indicator
    static constexpr float kContactSpacing = 0.25f;  ///< real seconds between two contacts that count
    static constexpr std::string_view kKeyPrefix = "RADAR_";

    std::string uniqueId;
    // km/h
    int easySpeed = 0, mediumSpeed = 0, hardSpeed = 0;
    double lastTime = -std::numeric_limits<double>::infinity();  ///< real time of the last contact handled

    /// km/h; 0 when none is stored.
    int record() const;
    void SetRecord(int value);

    void OnEnterTrigger(DetectTrigger& detectTrigger) override;
    void OnExitTrigger(DetectTrigger& detectTrigger) override;
    void OnVehicleRadar(int currentSpeed);

private:
    void Start() override;
    void OnDisable() override;
};

/// Best speeds by radar key, under "world" → scene → "speed_radars". A level of another JSON type reads as missing and
/// is replaced when a record is written; its neighbours stay.
namespace SpeedRadarRecords {
int Read(std::string_view scene, std::string_view key);
void Write(std::string_view scene, std::string_view key, int record);
}  // namespace SpeedRadarRecords

}  // namespace KorvelStudios::Triggers
