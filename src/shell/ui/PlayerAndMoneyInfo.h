#pragma once

#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

class MoneyText;

/// The player, level and money block of the pause screen and the payout panels.
class PlayerAndMoneyInfo : public UIPanel {
public:
    engine::Ref<MoneyText> money;
    engine::Ref<engine::SceneObject> player;  ///< holds the text "player_name" and the picture
    engine::Ref<engine::ui::Slider> playerXpSlider;
    engine::Ref<engine::ui::Text> playerLevel;
    engine::Ref<engine::ui::RawImage> perfilIcon;

    void Open() override;
    void UpdateTopBar(bool immediate);
    void UpdateUI() override { UpdateTopBar(false); }
};

}  // namespace KorvelStudios
