#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "jobs_world/radars/SpeedRadarMapUI.h"
#include "jobs_world/radars/SpeedRadarTrigger.h"
#include "jobs_world/radars/SpeedRadarUI.h"
#include "pilot/Pilot.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "vehicle/body/CarController.h"
#include "vehicle/player/PlayerController.h"

using namespace engine;
using namespace KorvelStudios;
using KorvelStudios::Triggers::SpeedRadarTrigger;

namespace pilot {
namespace {

constexpr float kRunUp = 6.f;       ///< metres before the radar's line
constexpr float kLaneOffset = 3.f;  ///< metres right of the centre line

Ref<SpeedRadarTrigger> lastRadar;

SpeedRadarTrigger& Radar(std::string_view street) {
    for (const Ref<SpeedRadarTrigger>& radar : Scenes::FindAll<SpeedRadarTrigger>())
        if (radar->object().Name().find(street) != std::string::npos) return *radar;
    Fail("there is no radar on {}", street);
}

SpeedRadarUI& Hud() {
    if (!SpeedRadarUI::instance) Fail("there is no radar HUD");
    return *SpeedRadarUI::instance;
}

/// Puts the player's car in the right lane a little before the radar, already at the speed, and lets it roll through;
/// with "stop", it comes to a halt on the radar's line, as a driver who wants to look at its tiers.
const Step passRadar("pass-radar STREET KMH [stop]", [](const Line& line) {
    SpeedRadarTrigger& radar = Radar(line.Text(0));
    lastRadar = radar;
    const Ref<Vantor::CarController> car =
        Vantor::PlayerController::Instance ? Vantor::PlayerController::Instance->Car() : nullptr;
    if (!car) Fail("the player is not driving");
    const Pose at = radar.transform().WorldPose();
    VehicleComponents record;
    record.SetVehicle(car->object());
    PlayerCarManager::SetVehiclePosition(record, at.position + at.rotation * Vec3(kLaneOffset, 0.15f, -kRunUp),
                                         at.rotation);
    RunFrames(1);
    car->RB().SetVelocity(at.rotation * kForward * (line.Number(1) / 3.6f));
    const auto across = [&] { return Dot(car->transform().Position() - at.position, at.rotation * kForward); };
    if (!WaitUntil([&] { return across() > 0.f; }, 5.f)) Fail("the car did not reach the radar");
    if (line.Count() > 2 && line.Text(2) == "stop") {
        car->RB().SetVelocity(kZero);
        RunFrames(2);
    } else {
        Wait(0.5f);
    }
});

const Reading stars("radar.stars", [] {
    int shown = 0;
    for (const auto& star : {Hud().i_easy, Hud().i_medium, Hud().i_hard})
        shown += star->transform().LocalScale().x > 0.99f ? 1 : 0;
    return Json(shown);
});

const Reading indicator("radar.indicator", [] { return Json(Hud().radarIndicator->AnchoredPosition().y > 0.f); });

const Reading record("radar.record", [] {
    if (!lastRadar) Fail("no radar was passed");
    return Json(lastRadar->record());
});

/// The record that the HUD's tier view shows, in km/h; 0 when it shows none.
const Reading shownRecord("radar.shown-record", [] {
    if (!Hud().speedRadarInfoPanel || !Hud().speedRadarInfoPanel->IsShown()) Fail("the radar's tiers are not shown");
    return Json(std::atoi(Hud().speedRadarInfoPanel->playerRecord->GetText().c_str()));
});

/// Where the last radar's post stands, as "x y z heading", to aim a viewpoint at it.
const Reading post("radar.post", [] {
    if (!lastRadar) Fail("no radar was passed");
    const Ref<Transform> looks = lastRadar->transform().Parent()->Find(lastRadar->object().Name() + " post/post");
    if (!looks) Fail("the radar has no post");
    const Vec3 at = looks->Position();
    return Json(fmt::format("{:.1f} {:.1f} {:.1f} {:.0f}", at.x, at.y, at.z, looks->EulerAngles().y));
});

}  // namespace
}  // namespace pilot
