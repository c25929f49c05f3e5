/*
 * Lets a script hold several fingers on the touch controls at once, and reads back what the driven
 * car makes of them. The finger and lift steps hand their events straight to InputEvents, while
 * system-finger and system-lift go through the simulated device and remember in systemFingers what
 * they have pressed. A finger stays down from step to step until it is lifted by the step of its
 * own pair. The car readings fail when the player is not driving, where Car() in CarSteps.cpp
 * would fall back on the targeted vehicle.
 */
#include <map>

#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "engine/input/SimulatedDevices.h"
#include "pilot/Pilot.h"
#include "pilot/Widgets.h"
#include "player_vehicles/equipment/VehicleDoors.h"
#include "player_vehicles/equipment/VehicleLightsManager.h"
#include "vehicle/body/CarController.h"
#include "vehicle/body/Wheel.h"
#include "vehicle/camera/CameraController.h"
#include "vehicle/damage/DetachableObject.h"
#include "vehicle/player/PlayerController.h"

using namespace engine;
using namespace Vantor;
using KorvelStudios::VehicleDoors, KorvelStudios::VehicleLightsManager;

namespace pilot {
namespace {

CarController& DrivenCar() {
    if (!PlayerController::Instance || !PlayerController::Instance->Car()) Fail("the player is not in a car");
    return *PlayerController::Instance->Car();
}

// Null means that no such finger is down, which is how the finger step chooses between a press and
// a slide.
const Touch* Finger(int id) {
    const auto touches = Input::Touches();
    const auto found = std::ranges::find(touches, id, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

/// Puts a finger down on a widget, or slides it there, and leaves it.
const Step finger("finger ID \"TEXT\"|PATH [DX] [DY]", [](const Line& line) {
    // The first call with an ID presses and later ones slide, so a stick is pushed by naming it
    // twice, the second time with DX and DY.
    const int id = int(line.Number(0));
    const Vec2 point = AwaitTarget({line.Text(1), line.Quoted(1)}) + Vec2(line.Number(2, 0.f), line.Number(3, 0.f));
    (Finger(id) ? InputEvents::TouchMove : InputEvents::TouchDown)(id, point);
    RunFrames(2);
});

const Step lift("lift ID", [](const Line& line) {
    const Touch* touch = Finger(int(line.Number(0)));
    if (!touch) Fail("that finger is not down");
    // Lifted where the finger last was, so that the release does not count as one more slide.
    InputEvents::TouchUp(touch->fingerId, touch->position);
    RunFrames(2);
});

/// The same through the system's own queue, as a touch screen's fingers come; it needs --render.
std::map<int, Vec2> systemFingers;

const Step systemFinger("system-finger ID \"TEXT\"|PATH [DX] [DY]", [](const Line& line) {
    using enum SimulatedDevices::FingerAction;
    const int id = int(line.Number(0));
    const Vec2 point = AwaitTarget({line.Text(1), line.Quoted(1)}) + Vec2(line.Number(2, 0.f), line.Number(3, 0.f));
    // The id enters the map only on the next line, so the first push for it is Down and the later
    // ones are Move.
    SimulatedDevices::PushFinger(id, systemFingers.contains(id) ? Move : Down, point);
    systemFingers[id] = point;
    RunFrames(2);
    // The push only queues the finger; this shows that it came out among the game's own touches
    // under the same id.
    if (!Finger(id)) Fail("the system's finger did not reach the game");
});

const Step systemLift("system-lift ID", [](const Line& line) {
    const auto finger = systemFingers.find(int(line.Number(0)));
    if (finger == systemFingers.end()) Fail("that finger is not down");
    // An Up needs a position too, and the map holds the last one pushed. The entry is erased after
    // the push because the iterator still points into it.
    SimulatedDevices::PushFinger(finger->first, SimulatedDevices::FingerAction::Up, finger->second);
    systemFingers.erase(finger);
    RunFrames(2);
});

const Reading heading("car.heading", [] { return DrivenCar().transform().EulerAngles().y; });
const Reading steer("car.steer", [] { return DrivenCar().HorizontalControl(); });
const Reading handBrake("car.handbrake", [] { return DrivenCar().InHandBrake(); });
const Reading health("car.health", [] { return DrivenCar().EngineHealth(); });
const Reading loosePanels("car.loose-panels", [] {
    const auto panels = DrivenCar().object().GetAllInChildren<DetachableObject>();
    return int(std::ranges::count_if(panels, [](const auto& panel) { return panel->IsLoose(); }));
});
const Reading wheels("car.wheels", [] {
    return int(std::ranges::count_if(DrivenCar().Wheels, [](const auto& wheel) { return !wheel->IsDead(); }));
});
const Reading beam("car.beam", [] { return DrivenCar().object().Get<VehicleLightsManager>()->head_index; });
const Reading trunk("car.trunk", [] { return DrivenCar().object().Get<VehicleDoors>()->trunkOpen; });
const Reading signal("car.signal", [] {
    // The state's number is the index, so the names must stand in the order of the enumerators,
    // and a new state needs a name here.
    constexpr const char* kNames[] = {"off", "left", "right", "hazard"};
    return kNames[int(DrivenCar().object().Get<VehicleLightsManager>()->CurrentTurnsState)];
});
const Reading view("camera.view", [] { return CameraController::CurrentCameraController->ActivePreset().PresetName; });

}  // namespace
}  // namespace pilot
