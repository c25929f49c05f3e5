/*
 * Sets up, plays and reads the energy repair job: it puts the driven car in the yard or by the
 * broken pole, drags the wires to their sockets, aims the camera, and overwrites the repair count
 * and the clock. Whatever concerns the current job goes through Run(), which fails until a run has
 * been started; the wires, the dark poles and the best result can be read without one. The wire-up
 * step needs the cable screen to be open already. It works by pointer drags, so the game itself
 * decides whether a wire is connected.
 */
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "jobs_world/energy/EnergiaJobManager.h"
#include "jobs_world/energy/EnergiaJobUI.h"
#include "jobs_world/energy/EnergiaPosteObject.h"
#include "jobs_world/energy/EnergiaWorld.h"
#include "jobs_world/energy/EnergyCablesUI.h"
#include "pilot/Pilot.h"
#include "pilot/Widgets.h"
#include "player_vehicles/garage/VehicleData.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "progression/stats/PlayerStatsManager.h"
#include "vehicle/body/CarController.h"
#include "vehicle/player/PlayerController.h"

using namespace engine;
using namespace KorvelStudios;
using namespace KorvelStudios::Gameplay::GameJob::Energia;

namespace pilot {
namespace {

EnergiaJobManager& Run() {
    const Ref<EnergiaJobManager> run = EnergiaJobManager::Instance();
    if (!run) Fail("no energy run was started");
    return *run;
}

// Worked out afresh at each call; wire-up asks again after its wait, so that the drag starts where
// the wire is by then.
Vec2 Centre(SceneObject& object) {
    return ui::RectTransform::Of(object).ScreenRect().Center();
}

// Unlike Place in CarSteps.cpp, this does not fall back on the targeted vehicle: the player must
// be at the wheel. Its lift of 0.15 comes on top of the 0.3 in the spots below, 0.45 in all.
void PlaceDrivenCar(Pose pose) {
    const Ref<Vantor::PlayerController> player = Vantor::PlayerController::Instance;
    const Ref<SceneObject> car = player && player->Car() ? Ref<SceneObject>(&player->Car()->object()) : nullptr;
    if (!car) Fail("the player is not driving");
    VehicleComponents record;
    record.SetVehicle(car);
    PlayerCarManager::SetVehiclePosition(record, pose.position + kUp * 0.15f, pose.rotation);
    RunFrames(2);
}

/// Into the yard, or beside the broken pole, so many metres short of it.
const Step placeCarAtEnergy("place-car-at-energy company|pole [BACK]", [](const Line& line) {
    const std::string& spot = line.Text(0);
    Pose pose;
    if (spot == "company") {
        const Ref<EmpresaEnergiaLocation> company = Scenes::Find<EmpresaEnergiaLocation>();
        if (!company) Fail("there is no energy company here");
        pose = company->object().transform().WorldPose();
        // The offset is turned with the company, so the car stands 9 in front of its origin and
        // faces away from it.
        pose.position += pose.rotation * Vec3(0.f, 0.3f, 9.f);
    } else if (spot == "pole") {
        const Ref<EnergiaPosteObject> poste = Run().currentJob.CurrentPoste;
        if (!poste) Fail("the run has no pole");
        pose = poste->object().transform().WorldPose();
        // To the pole's left, which is along the street and not out over the road.
        pose.position += pose.rotation * Vec3(-3.5f, 0.3f, 0.f);
    } else {
        Fail("there is no such spot");
    }
    // Taken along the car's own heading: at the company, BACK 5 leaves it 4 in front of the origin
    // instead of 9.
    pose.position += pose.rotation * kBack * line.Number(1, 0.f);
    PlaceDrivenCar(pose);
});

/// Drags each wire that shows onto the socket of its colour, as a player would: once each, as soon as it can be
/// grabbed.
const Step wireUp("wire-up", [](const Line&) {
    const Ref<EnergiaJobUIManager> screens = EnergiaJobUIManager::Instance;
    if (!screens || !screens->energyCables || !screens->energyCables->isOpen) Fail("the wires are not on screen");
    EnergyCablesUI& cables = *screens->energyCables;
    int dragged = 0;
    // Goes through a copy, because the game runs during the waits and drags and may change its own
    // list.
    for (const Ref<EnergyCable>& cable : std::vector(cables.EnergyCables)) {
        // A cable without a holder counts as showing. Once the screen has closed, the cables left
        // are passed over and do not fail the step.
        if (!cable || cable->connected || !cables.isOpen || (cable->holder && !cable->holder->ActiveSelf())) continue;
        const auto socket = std::ranges::find_if(cables.EnergyCablesDroper, [&](const Ref<EnergyCableDroper>& s) {
            return s && (!s->holder || s->holder->ActiveSelf()) && s->cableColor == cable->cableColor;
        });
        if (socket == cables.EnergyCablesDroper.end()) Fail("a wire has no socket of its colour");
        // The topmost thing under the wire's middle must be the wire or a child of it, so a wire
        // that is covered or still moving into place gets up to three seconds.
        const auto grabbable = [&] {
            const Ref<SceneObject> hit = ui::EventSystem::HitTest(Centre(cable->object()));
            return hit && hit->transform().IsChildOf(cable->transform());
        };
        if (!WaitUntil(grabbable, 3.f)) Fail("the wire at {} cannot be grabbed", cable->object().Path());
        Drag(Centre(cable->object()), Centre((*socket)->object()), 0.4f);
        // If the drag closed the screen, the wire's state is no longer asked for.
        if (cables.isOpen && !cable->connected)
            Fail("the drag of the wire at {} was not taken", cable->object().Path());
        ++dragged;
    }
    // Without this the step would pass when every cable was hidden or already connected.
    if (dragged == 0) Fail("no wire shows");
});

/// Looks at the broken pole from along its street, so many metres off and above the ground.
const Step viewpointPole("viewpoint-energy-pole METRES HEIGHT", [](const Line& line) {
    const Ref<EnergiaPosteObject> poste = Run().currentJob.CurrentPoste;
    if (!poste) Fail("the run has no pole");
    const Transform& pole = poste->object().transform();
    // The lamp reaches out over the road, towards the pole's -z: the street runs along its x.
    const Vec3 at = pole.Position() + pole.Right() * line.Number(0) + pole.Forward() * -6.f + kUp * line.Number(1);
    // Aims 6 above the pole's foot. With METRES 10 and HEIGHT 2 the camera stands 10 along the
    // street and 6 out over the road, and looks up at a point 4 higher than itself. The 6 over the
    // road also keep the direction from being zero at METRES 0 HEIGHT 6.
    const Vec3 target = pole.Position() + kUp * 6.f;
    HoldCamera({at, LookRotation(target - at)});
});

/// For a look at later poles and at the end of the clock without playing the whole way there.
const Step seedRepairs("seed-energy-repairs COUNT",
                       [](const Line& line) { Run().currentJob.GameplayInfo.COMPLETED_COUNT = int(line.Number(0)); });
const Step seedClock("seed-energy-clock SECONDS",
                     [](const Line& line) { Run().currentJob.GameplayInfo.TIME_LEFT = line.Number(0); });

const Reading repaired("energy.repaired", [] { return Json(Run().currentJob.GameplayInfo.COMPLETED_COUNT); });
const Reading timeLeft("energy.time_left", [] { return Json(Run().currentJob.GameplayInfo.TIME_LEFT); });
// The enumerator's number, so a change in the order of the states changes what scripts read.
const Reading state("energy.state", [] { return Json(int(Run().state)); });
const Reading wires("energy.wires", [] {
    int shown = 0;
    // Counts the cables whose holder is active, connected or not. With no cable screen the answer
    // is 0 and not a failure.
    if (const Ref<EnergiaJobUIManager> screens = EnergiaJobUIManager::Instance; screens && screens->energyCables)
        for (const Ref<EnergyCable>& cable : screens->energyCables->EnergyCables)
            shown += cable && cable->holder && cable->holder->ActiveSelf();
    return Json(shown);
});
const Reading darkPoles("energy.dark_poles", [] {
    int dark = 0;
    for (const Ref<EnergiaPosteObject>& poste : EnergiaPosteObject::postesList) dark += poste && poste->IsBroken();
    return Json(dark);
});
const Reading poleDistance("energy.pole_distance", [] {
    const Ref<EnergiaPosteObject> poste = Run().currentJob.CurrentPoste;
    const Ref<EmpresaEnergiaLocation> company = EmpresaEnergiaLocation::location;
    // No distance is negative, so -1 can only mean that the pole or the company is missing;
    // without a run the reading fails before it gets here.
    if (!poste || !company) return Json(-1);
    // Measured from the point where the job's vehicle appears, not from the company's origin.
    return Json(Distance(poste->object().transform().Position(), company->VehicleJobSpawnPoint->Position()));
});
const Reading inTruck("energy.in_truck", [] {
    const VehicleComponents driven = PlayerCarManager::playerControlledVehicle;
    // The record of the controlled vehicle is not enough by itself, so the player must also be
    // inside. A missing record or missing data reads as false.
    return Json(bool(driven && driven.vehicleData &&
                     driven.vehicleData->uid == "f5fb6522-88bf-4aec-8914-0d183c98b737" &&
                     PlayerCarManager::IsPlayerInVehicle()));
});
const Reading best("energy.best", [] { return Json(PlayerStatsManager::PostesReparadosBest()); });

}  // namespace
}  // namespace pilot
