#include "engine/input/InputEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "jobs_world/tutorials/TutorialUI.h"
#include "pilot/Pilot.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameDataHandle.h"

using namespace engine;
using namespace KorvelStudios;

namespace pilot {
namespace {

/// A player who has seen every tutorial, for the scripts that are about something else.
const Step seedTutorialsDone("seed-tutorials-done", [](const Line&) {
    if (!WaitUntil([] { return bool(GameDataHandle::instance); }, 1.f)) Fail("no profile is loaded");
    // A tour that is due comes up first, as it would for the player, and is put away with the rest.
    constexpr float kLongestTourDelay = 1.5f;  // seconds
    Wait(kLongestTourDelay);
    const Json done = Json::Parse(R"({
        "firstperson": {"buttonsStep": 9, "currentPart": "", "finished": true},
        "GameJobTutorial": {"notify": 1, "gps": 1, "list": 4, "delivery": {"previewRoute": 3, "checkpoint": 2},
                            "taxi": {"previewRoute": 3, "checkpoint": 2}},
        "menuPrincipal": {"step": 3, "finished": true},
        "tutorialMusicWindow": {"buttonsStep": 3, "importing": 1, "finished": true}
    })");
    GameData::player.Set("tutorials", done);
    GameDataHandle::Save();
    if (const Ref<ITutorial> shown = TutorialUI::currentTutorial) shown->SetEnabled(false);
    if (TutorialUI::instance) TutorialUI::instance->NextTutorial();
});

/// Taps the tutorial's message once it takes taps, as a player who has read it.
const Step tapTutorial("tap-tutorial", [](const Line&) {
    constexpr float kReading = 3.f;  // seconds
    if (!WaitUntil(
            [] {
                return TutorialUI::instance && TutorialUI::instance->isOpen &&
                       TutorialUI::instance->press_to_continue->object().ActiveInHierarchy();
            },
            kReading))
        Fail("no tutorial waits for a tap");
    InputEvents::MouseMove(TutorialUI::instance->messageBox->ScreenRect().Center());
    InputEvents::MouseDown();
    RunFrames(1);
    InputEvents::MouseUp();
    RunFrames(2);
});

const Reading overlay("tutorial.open", [] { return TutorialUI::instance && TutorialUI::instance->isOpen; });

}  // namespace
}  // namespace pilot
