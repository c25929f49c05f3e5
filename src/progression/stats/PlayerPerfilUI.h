#pragma once

#include <string>

#include "engine/ui/Forward.h"
#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

/// The statistics rows of the profile panel: children of `Content` by name, each with a label "value".
class PlayerSocialStatsUI : public engine::Component {
public:
    engine::Ref<engine::Transform> Content;

    void UpdateUI();

private:
    void SetValueText(std::string_view row, const std::string& text, std::string_view label = "value");
};

/// The profile panel of the top bar: the name, the picture, the sign-in status, the player's id, the statistics.
class PlayerPerfilUI : public UIPanel {
public:
    static constexpr int kShortestName = 2;  ///< characters

    static inline engine::Ref<PlayerPerfilUI> Instance;

    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::ui::InputField> playerNameInputField;
    engine::Ref<engine::ui::RawImage> playerImage;
    engine::Ref<engine::SceneObject> androidSignInPanel, iphoneSignInPanel, convidadoPanel;
    engine::Ref<engine::SceneObject> UnConnectedPanel, ConnectedPanel;
    engine::Ref<engine::ui::Text> userNameConnection, userIdConnection;
    engine::Ref<PlayerSocialStatsUI> playerSocialStats;

    static void OpenPlayerPerfilPanel();
    static bool IsShowing() { return Instance && Instance->isOpen; }

    void OnPanelCreate() override;
    void Open() override;
    void Close() override;

    /// Keeps a name of at least two characters, or says it is too short and stays open.
    void CloseAndApply();
    void ChangeSocialConnection();
    void CopyUserID();

private:
    void Update() override;
    /// The profile's own id, or the game service's on a phone that is signed in.
    static std::string UserId();
};

}  // namespace KorvelStudios
