/*
 * Declares the ride's HUD, whose event methods each come down to a popup message, a switch of the
 * panel, or both.
 */
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"
#include "jobs_world/taxi/MoodFaces.h"

namespace KorvelStudios {

class UIPopupText;

/// The HUD of a ride: its time, the passenger's mood, and messages about what to do.
class TaxiJobUIGameplay : public engine::Component {
public:
    // Set in OnCreate without a check, so the HUD created last is the one found here.
    static inline engine::Ref<TaxiJobUIGameplay> instance;

    engine::Ref<engine::SceneObject> mainPanel;
    engine::Ref<engine::ui::Text> player_timer;
    engine::Ref<UIPopupText> popupMessageText;  ///< optional
    MoodFaces passengerEmotion;
    // OnCreate applies this to the panel, so it also decides whether the HUD is visible at first.
    bool IsEnabled = false;

    void SetEnableGameplayPanel(bool value);

    // This only speaks; the panel has to be switched on through SetEnableGameplayPanel.
    void OnStartJob() { Say("O passageiro está no local indicado"); }
    void OnEnterPassenger() { Say("Deixe o passageiro no destino!"); }
    void OnExitPassenger() { SayAndHide("Passageiro chegou ao destino!"); }
    void OnFail() { SayAndHide("O passageiro cancelou a corrida!"); }
    void OnCancel() { SayAndHide("Corrida de taxi cancelada!"); }
    void OnFinish() { SetEnableGameplayPanel(false); }

private:
    void OnCreate() override;
    void Update() override { Refresh(); }
    void Refresh();
    void Say(std::string_view message);
    void SayAndHide(std::string_view message);
};

}  // namespace KorvelStudios
