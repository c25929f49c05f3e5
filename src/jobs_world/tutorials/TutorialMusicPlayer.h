#pragma once

#include <string>
#include <vector>

#include "engine/core/Tween.h"
#include "jobs_world/tutorials/TutorialUI.h"

namespace KorvelStudios {

/// The tour of the playlist screen: its controls one a tap, then, once the playlist has a row, the first row. It
/// starts on its object's first active frame and waits in the overlay's queue.
class TutorialMusicPlayer : public ITutorial {
public:
    static constexpr const char* savekey = "tutorialMusicWindow";
    static constexpr const char* kRowText = "Toque em alguma musica para seleciona-la";

    std::vector<RectTransformTutorialObject> interfaceButtons;
    int buttonsStep = 0;
    std::string tutorialPart;  ///< "buttons" or "importing"
    bool isFinishedTutorial = false;

    void OnStartTutorial() override;
    void OnTap() override;

private:
    void Start() override;
    void Load();
    void Save() const;
    void StepLogic();
    void QueueWhenReachable();
    /// Every 0.15 s of real time: points at the first row of the playlist once the import step is reached.
    void Watch();

    engine::Tween watching_;
};

}  // namespace KorvelStudios
