#pragma once

#include "engine/ui/Forward.h"
#include "shell/ui/UIPanel.h"

namespace KorvelStudios {
class UIList;
}

namespace KorvelStudios::Game::Passe {

/// The pass's ladder: a row for each rung, claimed once each when the experience has reached it.
class PasseUI : public UIPanel {
public:
    static inline engine::Ref<PasseUI> Instance;

    engine::Ref<engine::ui::Slider> LevelsPercent;
    engine::Ref<engine::ui::Text> currentLevel;
    engine::Ref<UIList> list;

    void OnPanelCreate() override;
    void Open() override;
    void Close() override;
    void UpdateUI() override;

    /// Pays rung i when it is reached and not claimed; rung 0 is the start and never pays.
    void Select(int i);
    /// For developers: experience written straight into the total, as the level system allows.
    void AddXP(int count);
    void ResetPass();
};

}  // namespace KorvelStudios::Game::Passe
