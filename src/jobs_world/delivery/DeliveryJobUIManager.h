#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace KorvelStudios {

class DeliveryJob;
class DeliveryJobUIFinish;
class DeliveryJobUIGameplay;
class DeliveryJobUIList;
class DeliveryJobUIPreview;

/// Holds the delivery job's HUD and its three screens.
class DeliveryJobUIManager : public engine::Component {
public:
    static inline engine::Ref<DeliveryJobUIManager> Instance;

    engine::Ref<DeliveryJobUIGameplay> gameplay;
    engine::Ref<DeliveryJobUIFinish> finish;
    engine::Ref<DeliveryJobUIList> list;
    engine::Ref<DeliveryJobUIPreview> preview;

    /// Whether the payout, the list or the preview is open.
    static bool IsOverlayUI();

    void OpenListFood();
    void OpenListObjects();
    void ShowPreview(std::shared_ptr<DeliveryJob> job);
    void UpdateUI();
    void ClosePanels();

private:
    void OnCreate() override;
    void OpenList(bool food);
};

}  // namespace KorvelStudios
