#pragma once

#include "engine/ui/Forward.h"
#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

class JobBonusUI;
class PlayerAndMoneyInfo;

/// The receipt of a round. It pays as it opens; confirming it ends the job.
class DeliveryJobUIFinish : public UIPanel {
public:
    engine::Ref<engine::ui::Text> deliveryCount;
    engine::Ref<engine::ui::Text> deliveryCountMoney;  ///< its parent is the line that it stands on
    engine::Ref<engine::ui::Text> totalPlayerTime, totalPlayerDistance, routeDistance, routeDistanceMoney;
    engine::Ref<engine::ui::Text> totalMoney, totalXp, bonusMoney2X, bonusXp2X;
    engine::Ref<engine::SceneObject> RewardAdButton, RewardedIndicator;
    engine::Ref<PlayerAndMoneyInfo> playerInfo;
    engine::Ref<engine::ui::Image> kindIcon;  ///< optional: the round's kind

    /// Opens and pays, once for each time the round's flow asks.
    void ShowFinishPanel();
    int GetMoneyTotal() const;
    int GetXpTotal() const;
    void SendJobMoneyToPlayer() const;
    void SendJobExperienceToPlayer() const;
    /// An advert watched to its end pays the round a second time.
    void ShowAd_Get2X();
    void ConfirmClose();
    void Close() override;

private:
    void BonusVehicle();
    void ShowRound();
    void ShowPay();

    engine::Ref<JobBonusUI> bonusUI;
};

}  // namespace KorvelStudios
