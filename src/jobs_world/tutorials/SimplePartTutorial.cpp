/*
 * Steps through a list of controls, one per tap, once the shared overlay gives this tutorial its
 * turn. After a delay it looks again and again until the first control can be reached, and only
 * then joins the overlay's queue. OnStartTutorial shows the stored step, and StepLogic saves
 * progress and hands over to the next tutorial at the end.
 */
#include "jobs_world/tutorials/SimplePartTutorial.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "jobs_world/tutorials/TutorialSave.h"
#include "shell/flow/SequenceEvent.h"

using namespace engine;

namespace KorvelStudios {
namespace {

constexpr float kQueueDelay = 0.05f;  // real seconds after the delay
constexpr float kRecheck = 0.25f;     // real seconds between looks at a covered screen

}  // namespace

void SimplePartTutorial::Start() {
    // The key has to be settled before Load reads by it. Objects that fall back on the same name
    // share their progress.
    if (tutorialKey.empty()) tutorialKey = object().Name();
    Load();
    if (isFinishedTutorial) return SetEnabled(false);
    SequenceEvent::CallDelay(
        this, [this] { QueueWhenReachable(); }, delay + kQueueDelay);
}

void SimplePartTutorial::QueueWhenReachable() {
    // A delayed call can arrive after the component was switched off; returning here ends the
    // chain of rechecks.
    if (!Enabled()) return;
    if (!interfaceButtons.empty() && !ControlReachable(interfaceButtons.front())) {
        SequenceEvent::CallDelay(
            this, [this] { QueueWhenReachable(); }, kRecheck);
        return;
    }
    // The profile may have changed while the screen was covered, by a cloud copy for one.
    Load();
    if (isFinishedTutorial) return SetEnabled(false);
    TutorialUI::EnqueueTutorial(*this);
}

// A control counts as reachable when a hit test at its centre lands inside it, so one covered by
// another panel does not. A step without a target has nothing to wait for.
bool ControlReachable(const RectTransformTutorialObject& step) {
    if (!step.target) return true;
    const Ref<ui::RectTransform> first = step.target();
    if (!first || !first->object().ActiveInHierarchy()) return false;
    const Ref<SceneObject> hit = ui::EventSystem::HitTest(first->ScreenRect().Center());
    return hit && hit->transform().IsChildOf(first->transform());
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
    // Saved before the handover, so the finished flag is stored by the time the next tutorial
    // starts.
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
