#pragma once

#include <memory>

#include "shell/ui/UIList.h"

namespace KorvelStudios {

class TaxiJob;

/// The list of taxi offers. A row has the texts "passenger_name", "distance" and "timer" somewhere below it.
class TaxiJobUIList : public UIList {
public:
    engine::Ref<engine::SceneObject> NoRoutes;

    void OnPanelCreate() override;
    void Open() override;
    void Close() override;
    /// Each offer keeps its row for as long as it is listed, so that a press is never lost to a refresh.
    void UpdateUI() override;

    void SelectJob(int index);

private:
    void Update() override;
    void SelectAvaliableTaxiJob(std::shared_ptr<TaxiJob> offer);
    void DropRowsOfEndedOffers();

    std::vector<std::shared_ptr<TaxiJob>> shown_;  ///< one for each row
    float lapsedFrameTime = 0.f;
};

}  // namespace KorvelStudios
