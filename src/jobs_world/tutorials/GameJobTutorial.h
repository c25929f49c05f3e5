#pragma once

#include "engine/core/Routine.h"
#include "jobs_world/tutorials/TutorialUI.h"

namespace KorvelStudios {

/// Explains the job loop the first time the player meets each part of it: the new-offer notice, the lists and their
/// timers, both previews, the GPS, the goods and the first stop of a round, the passenger and his mood. Each
/// explanation is given once per profile.
class GameJobTutorial : public ITutorial {
public:
    static constexpr std::string_view TutorialKey = "GameJobTutorial";

    struct DeliveryTutorial {
        enum class TutorialState { None, Preview, Delivery };
        int previewRoute = 0;  ///< 0..3
        int itemColected = 0;  ///< 0..2
    };
    struct TaxiTutorial {
        enum class TutorialState { None, Preview, Checkpoint };
        int previewRoute = 0;  ///< 0..3
        int passenger = 0;     ///< 0..2
    };

    bool isFinishedTutorial = false;
    DeliveryTutorial deliveryTutorial;
    TaxiTutorial taxiTutorial;
    int tutorialNotification = 0, tutorialGps = 0;
    int tutorialListJob = 0;  ///< 0..4
    bool canTap = false;

    void OnStartTutorial() override;
    void OnTap() override;
    void Save() const;
    void LoadState();
    bool CheckIsFinished();
    DeliveryTutorial::TutorialState DeliveryState() const;
    TaxiTutorial::TutorialState TaxiState() const;

private:
    void Start() override;
    void OnDisable() override;
    engine::Routine Tick();
    engine::Routine Pass();
    engine::Routine ExplainList();
    engine::Routine ExplainDeliveryPreview();
    engine::Routine ExplainDelivery();
    engine::Routine ExplainTaxiPreview();
    engine::Routine ExplainTaxi();
    bool Blocked() const;
};

}  // namespace KorvelStudios
