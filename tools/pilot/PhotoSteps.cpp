#include "engine/core/Frame.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "jobs_world/day_night/SkyDomeManager.h"
#include "kits/sky/SkyDome.h"
#include "pilot/Pilot.h"

using namespace engine;
using KorvelStudios::SkyDomeManager;

// The steps that set a picture up.

namespace pilot {
namespace {

const Step seedHour("seed-hour HOUR", [](const Line& line) {
    if (!SkyDomeManager::Instance) Fail("this scene has no sky");
    SkyDomeManager::Instance->sky->SetHour(line.Number(0));
});

const Step viewpoint("viewpoint X Y Z HEADING [PITCH] [FIELD]", [](const Line& line) {
    HoldCamera({{line.Number(0), line.Number(1), line.Number(2)}, Euler(line.Number(4, 0.f), line.Number(3), 0.f)},
               line.Number(5, 60.f));
});

}  // namespace

void HoldCamera(Pose pose, float field) {
    static std::optional<Pose> held;
    static float heldField;
    if (!held) {
        // Before the late update for what follows the camera, and after it for whatever moved the camera there.
        for (const Phase phase : {Phase::Constraints, Phase::Effects})
            Frame::AddSystem(phase, [] {
                const Ref<Camera> camera = Camera::Main();
                if (!camera) return;
                camera->transform().SetPose(*held);
                camera->fieldOfView = heldField;
            });
    }
    held = pose;
    heldField = field;
    for (const Ref<ui::Canvas>& canvas : Scenes::FindAll<ui::Canvas>()) canvas->SetEnabled(false);
}

}  // namespace pilot
