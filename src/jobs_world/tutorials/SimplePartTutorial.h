#pragma once

#include <string>
#include <vector>

#include "jobs_world/tutorials/TutorialUI.h"

namespace KorvelStudios {

/// A player could tap the control now: it is shown and no popup, such as the daily calendar, lies over it. A step
/// without a control counts as reachable.
bool ControlReachable(const RectTransformTutorialObject& step);

/// A tour of one screen's controls, one a tap, given once per profile. It waits in the overlay's queue.
class SimplePartTutorial : public ITutorial {
public:
    std::string tutorialKey;  ///< the object's name when empty
    std::vector<RectTransformTutorialObject> interfaceButtons;
    int currentStep = 0;
    bool isFinishedTutorial = false;
    float delay = 0.f;  ///< real seconds before it queues

    void OnStartTutorial() override;
    void OnTap() override;

private:
    void Start() override;
    void Load();
    void Save() const;
    void StepLogic();
    /// Queues once a player could tap the tour's first control: not while a popup, such as the daily calendar, lies
    /// over it.
    void QueueWhenReachable();
};

}  // namespace KorvelStudios
