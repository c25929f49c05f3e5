/*
 * Turns trigger contacts into steps of the energy job. The yard opens the menu and, when an
 * untimed run comes back after its repair, finishes that run. A pole's marker passes the contact
 * on to the gameplay code, and the bonus ring grants time, hides itself and comes back after a
 * delay. Each trigger asks the current run first, because contacts also happen with no run at all.
 */
#include "jobs_world/energy/EnergiaWorld.h"

#include "engine/core/Assets.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "jobs_world/energy/EnergiaJobGameplay.h"
#include "jobs_world/energy/EnergiaJobManager.h"
#include "jobs_world/energy/EnergiaJobUI.h"
#include "jobs_world/energy/EnergiaPosteObject.h"
#include "jobs_world/jobs/JobsManager.h"
#include "places/triggers/DetectTrigger.h"
#include "shell/flow/SequenceEvent.h"

using namespace engine;

namespace KorvelStudios::Gameplay::GameJob::Energia {

bool EmpresaEnergiaLocation::CanEnter() const {
    return !JobsManager::IsWorking();
}

void EmpresaEnergiaLocation::Enter() {
    if (JobsManager::IsWorking() || !EnergiaJobUIManager::Instance || !EnergiaJobUIManager::Instance->menu) return;
    // Set before the menu opens, so whatever Open does can already read the company.
    location = this;
    EnergiaJobUIManager::Instance->menu->Open();
}

void EmpresaEnergiaLocation::Exit() {
    if (worldIcon) worldIcon->SetActive(true);
}

void EmpresaEnergiaLocation::OnEnterTrigger(DetectTrigger&) {
    LocationsManager::Arrive(*this);
    const Ref<EnergiaJobManager> run = EnergiaJobManager::Instance();
    if (!run || !run->IsWorking() || run->IsEnding()) return;
    if (!run->currentJob.Settings.IS_TIMED && run->currentJob.GameplayInfo.COMPLETED_COUNT == 1)
        run->FinishOnce(run->state);
}

void PosteEnergiaCheckpoint::OnEnterTrigger(DetectTrigger& detector) {
    if (detector.isVehicle && EnergiaJobManager::RunIsWorking()) EnergiaJobGameplay::OnPosteCheckpoint(*this);
}

void EnergiaBonusTimeTrigger::OnEnterTrigger(DetectTrigger&) {
    // Comes before the run check, so the ring also disappears when it is touched outside a run.
    Show(false);
    const Ref<EnergiaJobManager> run = EnergiaJobManager::Instance();
    if (!run || !run->IsWorking() || run->IsEnding()) return;
    EnergiaJobGameplay::OnBonusTimeCheckpoint();

    const EnergiaJob& job = run->currentJob;
    const float left = job.GameplayInfo.TIME_LEFT;
    // Read after the bonus call, so any time that call added counts here. An easy run with 150
    // seconds left waits 90 seconds, one with exactly 180 waits 120, and a run that is not easy
    // waits 40 whatever is left.
    const float delay = !job.Settings.EASY ? 40.f : left >= 180.f ? 120.f : left >= 120.f ? 90.f : 60.f;
    // The run owns the delay: it goes with the run, and with the scene.
    reEnable_ = SequenceEvent::CallDelay(
        run,
        [self = Ref(this)] {
            if (self) self->ReEnable();
        },
        delay);
}

void EnergiaBonusTimeTrigger::ReEnable() {
    const Ref<EnergiaJobManager> run = EnergiaJobManager::Instance();
    // The run may have begun its ending during the delay, so its state is asked again here.
    Show(run && run->state == JobState::InProgress && !run->IsEnding());
}

void EnergiaBonusTimeTrigger::Show(bool shown) {
    // Hiding also drops a pending return; otherwise the old delay would bring the ring back.
    if (!shown) reEnable_.Kill();
    object().SetActive(shown);
}

bool EnergiaBonusTimeTrigger::Shown() const {
    return object().ActiveSelf();
}

void SpawnCheckpoint(EnergiaPosteObject& poste) {
    const std::shared_ptr<Template> recipe = Assets::Load<Template>(PosteEnergiaCheckpoint::kTemplate);
    SceneObject& spawned = recipe->Instantiate(poste.object().transform().Position(), kIdentity);
    if (const Ref<PosteEnergiaCheckpoint> checkpoint = spawned.Get<PosteEnergiaCheckpoint>())
        checkpoint->PosteObject = poste;
    poste.checkpoint = spawned;
}

}  // namespace KorvelStudios::Gameplay::GameJob::Energia
