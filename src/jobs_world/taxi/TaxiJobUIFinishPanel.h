#pragma once

#include "engine/ui/Forward.h"
#include "jobs_world/taxi/MoodFaces.h"
#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

class JobBonusUI;
class PlayerAndMoneyInfo;

/// The receipt of a ride. It pays as it opens; closing it ends the job.
class TaxiJobUIFinishPanel : public UIPanel {
public:
    /// What a line of the receipt adds or takes.
    struct moneyItem {
        engine::Ref<engine::SceneObject> bg;
        engine::Ref<engine::ui::Text> label;

        /// An empty text hides it.
        void Show(std::string_view text) const;
    };
    struct item {
        engine::Ref<engine::ui::Text> labelValue;
        moneyItem money;  ///< only the route's line has one
    };
    struct passengerEmotion {
        engine::Ref<engine::ui::Slider> passengerEmotionAmount;
        MoodFaces emotionIcon;
        moneyItem money;
    };

    item totalPlayerTime, totalPlayerDistance, routeDistance, totalPlayerCollisions;
    passengerEmotion passengerEmotionMultiplier;
    engine::Ref<engine::ui::Text> totalMoney, totalXp, bonusMoney2X, bonusXp2X;
    engine::Ref<engine::SceneObject> RewardAdButton, RewardedIndicator;
    engine::Ref<PlayerAndMoneyInfo> playerInfo;

    void Open() override;
    void Close() override;
    /// An advert watched to its end pays the ride a second time.
    void ShowAd_Get2X();
    void ConfirmClose();

    int GetTotalMoney() const;
    int GetTotalXP() const;

private:
    void ShowFinishPanel();
    void BonusVehicle();
    void ShowRide();
    void ShowPay();
    void Pay();

    engine::Ref<JobBonusUI> bonusUI;
};

}  // namespace KorvelStudios
