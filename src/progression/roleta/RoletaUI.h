#pragma once

#include "engine/data/DateTime.h"
#include "engine/data/Json.h"
#include "engine/ui/Forward.h"
#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

class Roleta;

/// The prize wheel's panel: the coins, the spin button, adverts for coins with their rest, and the popup of the prize.
class RoletaUI : public engine::Component {
public:
    static constexpr const char* kPreference = "roleta_temp_data";
    static constexpr float kRefreshSeconds = 0.2f;  ///< real time

    struct WonPanel {
        engine::Ref<engine::ui::CanvasGroup> parent, panel;
        engine::Ref<engine::ui::Image> raysItem, itemIcon;
        engine::Ref<engine::ui::Text> itemCountLabel;
        engine::Ref<engine::SceneObject> receiveItem, watchAdDouble, bonusRewarded;
    };
    struct RoletaPanel {
        engine::Ref<Roleta> roleta;
        engine::Ref<engine::ui::Text> roletaCoinsText;
        engine::Ref<engine::SceneObject> SpinButton, SpinWithAdPanel, connectFreeAdSpin;
        engine::Ref<engine::ui::Text> backOnTimeText;
        engine::Ref<engine::SceneObject> backOnTimePanel;
    };

    static inline engine::Ref<RoletaUI> instance;

    engine::Ref<engine::Transform> rays;  ///< turns behind the wheel
    WonPanel wonPanel;
    RoletaPanel roletaPanel;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Json roletaData = engine::Json::Object();
    engine::DateTime lastTimeAdWatched;
    int maxAdPerSession = 3;
    float timerFrame = 0.f;

    static constexpr int maxTimeToWatchAd() { return 1800; }  ///< seconds

    void ShowRoletaPanel(bool show);
    void ShowPanelWon(bool show);
    void WatchAD_GetFreeSpin();
    void WatchAD_DoubleReward();
    void UpdateUI();
    /// Whether an advert for coins may be watched now.
    bool CanWatchAd_Timer() const;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void ReadStoredCounter();
    static engine::DateTime Now();
    int AdWatched() const { return roletaData["ad_watched"].AsInt(); }
};

}  // namespace KorvelStudios
