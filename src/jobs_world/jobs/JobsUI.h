#pragma once

#include "engine/core/Component.h"

namespace KorvelStudios {

class DeliveryJobUIManager;
class TaxiJobUIManager;

/// Reaches the screens of every job at once.
class JobsUI : public engine::Component {
public:
    static inline engine::Ref<JobsUI> instance;

    engine::Ref<DeliveryJobUIManager> delivery;
    engine::Ref<TaxiJobUIManager> taxi;

    /// Shows or hides the driving HUDs.
    static void SetGameplayShowOrHide(bool value);
    static void CloseJobUI();

private:
    void OnCreate() override;
};

}  // namespace KorvelStudios
