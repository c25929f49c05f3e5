#pragma once

#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

class MoneyText;
class UIButton;

/// The strip at the top of the screen with the money, the player and the back button.
class UITopBar : public UIPanel {
public:
    enum class topBarType { OnlyMoney, MoneyAndPlayer, MoneyAndBack, MoneyBackPlayer, Menu, GamePause };

    static inline engine::Ref<UITopBar> instance;

    engine::Ref<UIButton> settigns, back, ranking;
    engine::Ref<MoneyText> money;
    engine::Ref<engine::SceneObject> player;
    engine::Ref<engine::ui::Text> playerName, playerLevel;
    engine::Ref<engine::ui::Slider> playerXpSlider;
    engine::Ref<engine::ui::RawImage> userImage;
    engine::Ref<engine::ui::Image> background;
    bool isShowTopBar = false;
    bool isMenu = false;

    /// These two do nothing while there is no bar.
    static void SetTopBarState(topBarType type);
    static void CloseTopBar();

    void OnPanelCreate() override { Init(); }
    void Init();
    void SetState(topBarType type);
    void UpdateTopBar(bool immediate);
    void UpdateUI() override { UpdateTopBar(false); }
    void OnGameLoadData();
    void OnSocialAuth();
    void OpenRankingUI();
    void OpenPlayerPerfilPanel();

private:
    void Start() override;
    void Unsubscribe();
};

}  // namespace KorvelStudios
