#include "jobs_world/tutorials/SimplePartTutorial.h"

#include "jobs_world/tutorials/TutorialSave.h"
#include "shell/flow/SequenceEvent.h"

using namespace engine;

namespace KorvelStudios {
namespace {

constexpr float kQueueDelay = 0.05f;  // real seconds after the delay

}  // namespace

void SimplePartTutorial::Start() {
    if (tutorialKey.empty()) tutorialKey = object().Name();
    Load();
    if (isFinishedTutorial) return SetEnabled(false);
    SequenceEvent::CallDelay(
        this,
        [this] {
            if (Enabled()) TutorialUI::EnqueueTutorial(*this);
        },
        delay + kQueueDelay);
}

void SimplePartTutorial::Load() {
    const Json stored = TutorialSave::Read(tutorialKey);
    currentStep = TutorialSave::Counter(stored, "step");
    isFinishedTutorial = stored["finished"].AsBool();
}

void SimplePartTutorial::Save() const {
    Json stored = TutorialSave::Write(tutorialKey);
    stored.Set("step", currentStep);
    stored.Set("finished", isFinishedTutorial);
    TutorialSave::Save();
}

void SimplePartTutorial::OnStartTutorial() {
    if (TutorialUI::instance) TutorialUI::instance->Open();
    StepLogic();
}

void SimplePartTutorial::StepLogic() {
    isFinishedTutorial = currentStep >= std::ssize(interfaceButtons) || interfaceButtons.size() == 1;
    if (!isFinishedTutorial && TutorialUI::instance) TutorialUI::instance->ShowEntry(interfaceButtons[currentStep]);
    Save();
    if (!isFinishedTutorial) return;
    if (TutorialUI::instance) TutorialUI::instance->NextTutorial();
    SetEnabled(false);
}

void SimplePartTutorial::OnTap() {
    ++currentStep;
    StepLogic();
}

}  // namespace KorvelStudios
