#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

class UIPopupText;

/// The HUD of a round: its time, the stops delivered, and messages about what to do.
class DeliveryJobUIGameplay : public engine::Component {
public:
    bool IsEnabled = false;
    engine::Ref<engine::SceneObject> mainPanel;
    engine::Ref<engine::ui::Text> playerTime, deliveredCount;
    engine::Ref<UIPopupText> popupMessageText;  ///< optional
    engine::Ref<engine::SceneObject> foodTitle, objectTitle;

    void SetEnableGameplayPanel(bool value);

    void OnStartJob() { Say("Vá ao Ponto de Coleta"); }
    void OnColectItem() { Say("Pedidos coletados! \n Entregue nos destinos"); }
    void OnCheckpoint() { Say("Pedido Entregue!"); }
    void OnFinish() {
        Say("Trabalho Concluído!");
        SetEnableGameplayPanel(false);
    }

private:
    void OnCreate() override;
    void Update() override { Refresh(); }
    void Refresh();
    void Say(std::string_view message);
};

}  // namespace KorvelStudios
