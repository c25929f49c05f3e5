#pragma once

#include "engine/core/Component.h"

namespace KorvelStudios {

class TaxiJobUIFinishPanel;
class TaxiJobUIGameplay;
class TaxiJobUIList;
class TaxiJobUIRoutePreview;

/// Holds the taxi job's four screens.
class TaxiJobUIManager : public engine::Component {
public:
    static inline engine::Ref<TaxiJobUIManager> Instance;

    engine::Ref<TaxiJobUIGameplay> gameplay;
    engine::Ref<TaxiJobUIList> list;
    engine::Ref<TaxiJobUIFinishPanel> finishPanel;
    engine::Ref<TaxiJobUIRoutePreview> preview;

    /// Whether one of the three full screens is open.
    static bool isOverlayUI();

    /// Not while a job runs.
    void OpenList();
    void UpdateUI();
    /// For developers.
    void AddTaxiJob();
    void ClosePanels();

private:
    void OnCreate() override;
};

}  // namespace KorvelStudios
