#pragma once

#include <memory>

#include "jobs_world/delivery/DeliveryJob.h"
#include "shell/ui/UIList.h"

namespace KorvelStudios {

/// The list of food or of object offers. A row has the objects "food_icon" and "object_icon", and the texts
/// "destines", "distance" and "timer", somewhere below it.
class DeliveryJobUIList : public UIList {
public:
    engine::Ref<engine::SceneObject> NoRoutes;
    engine::Ref<engine::ui::Text> title;  ///< optional: says which list it is
    DeliveryType deliveryType = DeliveryType::Food;

    void OnPanelCreate() override;
    void Open() override;
    void Close() override;
    /// Each offer keeps its row for as long as it is listed, so that a press is never lost to a refresh.
    void UpdateUI() override;

    void ShowFoodList();
    void ShowObjectList();
    void SelectJob(int index);
    void SelectAvaliableJob(int index);

private:
    void Update() override;
    void DropRowsOfEndedOffers();

    std::vector<std::shared_ptr<DeliveryJob>> shown_;  ///< one for each row
    DeliveryType shownType_ = DeliveryType::Food;
    float lapsedFrameTime = 0.f;
};

}  // namespace KorvelStudios
