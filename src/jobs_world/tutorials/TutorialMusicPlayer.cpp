/*
 * Walks the player through the playlist screen's controls and then its first row, keeping its
 * progress in the profile. Start begins a chain of delayed checks that ends in the overlay's
 * queue; the overlay later calls OnStartTutorial, then OnTap for taps, and both go through
 * StepLogic. Watch runs beside them on its own timer. The stored "importing" flag links the two:
 * StepLogic sets it past the last control, and Watch reads it before it moves the highlight.
 */
#include "jobs_world/tutorials/TutorialMusicPlayer.h"

#include "engine/ui/RectTransform.h"
#include "jobs_world/tutorials/SimplePartTutorial.h"
#include "jobs_world/tutorials/TutorialSave.h"
#include "media_tools/music/MusicPlayerUI.h"
#include "shell/flow/SequenceEvent.h"

using namespace engine;
using KorvelStudios::MusicPlayer::MusicPlayerUI;
using KorvelStudios::MusicPlayer::MusicPlaylistItem;

namespace KorvelStudios {
namespace {

constexpr float kQueueDelay = 0.05f;  // real seconds
constexpr float kRecheck = 0.25f;     // real seconds between looks at a covered screen
constexpr float kWatchEvery = 0.15f;  // real seconds

bool Importing() {
    return TutorialSave::Counter(TutorialSave::Read(TutorialMusicPlayer::savekey), "importing") == 1;
}

/// The first row of the playlist on the screen; rows are rebuilt, so it is looked up each time.
Ref<ui::RectTransform> FirstRow() {
    const Ref<MusicPlayerUI> player = MusicPlayerUI::instance;
    if (!player) return nullptr;
    for (const Ref<MusicPlaylistItem>& row : player->buttons) {
        if (row && row->object().ActiveInHierarchy()) return ui::RectTransform::Of(row->object());
    }
    return nullptr;
}

}  // namespace

void TutorialMusicPlayer::Start() {
    Load();
    if (isFinishedTutorial) return object().SetActive(false);
    SequenceEvent::CallDelay(
        this, [this] { QueueWhenReachable(); }, kQueueDelay);
}

void TutorialMusicPlayer::QueueWhenReachable() {
    // An object that is switched off by now ends the chain, as no further check is scheduled.
    if (!Enabled() || !object().ActiveInHierarchy()) return;
    if (!interfaceButtons.empty() && !ControlReachable(interfaceButtons.front())) {
        SequenceEvent::CallDelay(
            this, [this] { QueueWhenReachable(); }, kRecheck);
        return;
    }
    // The wait can be long, so the stored state is read again before queueing.
    Load();
    if (isFinishedTutorial) return object().SetActive(false);
    TutorialUI::EnqueueTutorial(*this);
}

void TutorialMusicPlayer::Load() {
    const Json stored = TutorialSave::Read(savekey);
    buttonsStep = TutorialSave::Counter(stored, "buttonsStep");
    isFinishedTutorial = stored["finished"].AsBool();
}

void TutorialMusicPlayer::Save() const {
    Json stored = TutorialSave::Write(savekey);
    stored.Set("buttonsStep", buttonsStep);
    stored.Set("finished", isFinishedTutorial);
    TutorialSave::Save();
}

void TutorialMusicPlayer::OnStartTutorial() {
    buttonsStep = 0;  // the tour always starts again at its first control
    StepLogic();
    if (isFinishedTutorial) return;
    // A second start replaces the old timer; otherwise two Watch chains would run at once.
    watching_.Kill();
    watching_ = SequenceEvent::CallDelay(
        this, [this] { Watch(); }, kWatchEvery);
}

void TutorialMusicPlayer::StepLogic() {
    // Read before the flag is set below, so that finishing takes one more tap. With three controls
    // and no flag stored, steps 0 to 2 show them, step 3 sets the flag, and step 4 finds it and
    // finishes.
    const bool importing = Importing();
    TutorialUI* overlay = TutorialUI::instance.Get();
    if (overlay) overlay->Open();
    Save();
    if (buttonsStep < std::ssize(interfaceButtons)) {
        tutorialPart = "buttons";
        if (overlay) overlay->ShowEntry(interfaceButtons[buttonsStep]);
        return;
    }
    if (importing) {
        // Saved before the overlay moves on, because NextTutorial may start another tutorial
        // within this call.
        isFinishedTutorial = true;
        Save();
        watching_.Kill();
        if (overlay) overlay->NextTutorial();
        object().SetActive(false);
        return;
    }
    // The last control's text stays, with no cut-out, until the playlist has a row to point at.
    tutorialPart = "importing";
    TutorialSave::Write(savekey).Set("importing", 1);
    Save();
}

void TutorialMusicPlayer::OnTap() {
    ++buttonsStep;
    StepLogic();
}

void TutorialMusicPlayer::Watch() {
    if (isFinishedTutorial) return;
    TutorialUI* overlay = TutorialUI::instance.Get();
    if (overlay && overlay->isOpen && TutorialUI::currentTutorial.Get() == this && Importing()) {
        if (const Ref<ui::RectTransform> row = FirstRow()) {
            overlay->SetHighlight(*row);
            overlay->SetMessage(kRowText);
        }
    }
    // Scheduled again even when nothing was highlighted, since a row may appear later.
    watching_ = SequenceEvent::CallDelay(
        this, [this] { Watch(); }, kWatchEvery);
}

}  // namespace KorvelStudios
