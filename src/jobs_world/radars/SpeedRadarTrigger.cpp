/*
 * Measures the player's car as it enters a radar, shows the result on the HUD and keeps the best
 * speed in the player's data under scene and radar key. Slow passes only show a message; faster
 * ones go on to the record and a save. Leaving or disabling the radar tells the HUD that the
 * contact is over.
 */
#include "jobs_world/radars/SpeedRadarTrigger.h"

#include "engine/core/Time.h"
#include "engine/render/Gizmos.h"
#include "jobs_world/radars/SpeedRadarUI.h"
#include "places/triggers/DetectTrigger.h"
#include "shell/flow/GameScene.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameMain.h"
#include "vehicle/body/VehicleController.h"

using namespace engine;

namespace KorvelStudios::Triggers {
namespace {

constexpr float kKmhPerMs = 3.6f;

Json Radars(std::string_view scene) {
    const Json world = GameData::player["world"];
    // A missing level yields an empty value instead of an error, and Read turns that into a record
    // of 0.
    if (!world.IsObject() || !world[scene].IsObject()) return {};
    const Json radars = world[scene]["speed_radars"];
    return radars.IsObject() ? radars : Json();
}

}  // namespace

int SpeedRadarRecords::Read(std::string_view scene, std::string_view key) {
    const Json radar = Radars(scene)[key];
    return radar.IsObject() ? radar["speed_record"].AsInt() : 0;
}

void SpeedRadarRecords::Write(std::string_view scene, std::string_view key, int record) {
    GameData::player["world"].AsObject()[scene].AsObject()["speed_radars"].AsObject()[key].AsObject().Set(
        "speed_record", record);
}

int SpeedRadarTrigger::record() const {
    return SpeedRadarRecords::Read(GameScene::currentScene, uniqueId);
}

void SpeedRadarTrigger::SetRecord(int value) {
    SpeedRadarRecords::Write(GameScene::currentScene, uniqueId, value);
}

void SpeedRadarTrigger::Start() {
    if (!Gizmos::Enabled()) return;
    // Its own frame, for whoever places radars.
    Gizmos::OnDraw.Connect(this, [this] { Gizmos::WireBox(transform().LocalToWorld(), {1.f, 0.5f, 0.f, 0.5f}); });
}

void SpeedRadarTrigger::OnEnterTrigger(DetectTrigger& detectTrigger) {
    const double now = Time::RealNow();
    // Contacts that come too soon are dropped without restarting the wait, since lastTime is set
    // after this test.
    if (now - lastTime < kContactSpacing) return;
    lastTime = now;
    const Ref<Vantor::VehicleController> vehicle = detectTrigger.vehicleController;
    if (!detectTrigger.isVehicle || !vehicle || !vehicle->IsPlayerVehicle || !vehicle->IsLocalVehicle) return;
    // CurrentSpeed is in m/s: 20 becomes 72 km/h.
    const float speed = vehicle->CurrentSpeed() * kKmhPerMs;
    if (speed < kPhotoFrom) {
        if (KorvelStudios::SpeedRadarUI::instance) KorvelStudios::SpeedRadarUI::instance->ShowRadarSlow(*this);
        return;
    }
    // The fraction is cut off, so 72.9 counts as 72 for both display and record.
    OnVehicleRadar(int(speed));
}

void SpeedRadarTrigger::OnVehicleRadar(int currentSpeed) {
    // The HUD is called before the record is written, so record() still returns the old best
    // during that call.
    if (KorvelStudios::SpeedRadarUI::instance)
        KorvelStudios::SpeedRadarUI::instance->ShowOnRadarTrigger(currentSpeed, *this);
    // An equal speed leaves the record untouched.
    if (record() < currentSpeed) SetRecord(currentSpeed);
    // Every photographed pass saves, a record or not.
    GameMain::Save();
}

void SpeedRadarTrigger::OnExitTrigger(DetectTrigger&) {
    if (KorvelStudios::SpeedRadarUI::instance) KorvelStudios::SpeedRadarUI::instance->OnExitTrigger();
}

// The comparison with current_Radar keeps a radar from ending the display of another one.
void SpeedRadarTrigger::OnDisable() {
    // The HUD outlives the scene: a radar that goes away while the player stands in it counts as left.
    if (KorvelStudios::SpeedRadarUI::instance && KorvelStudios::SpeedRadarUI::instance->current_Radar == this)
        KorvelStudios::SpeedRadarUI::instance->OnExitTrigger();
}

}  // namespace KorvelStudios::Triggers
