#pragma once

#include <string>

#include "engine/ui/Forward.h"
#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

class UITab;
class RoletaUI;
struct VehicleTaskReward;

/// The rewards hub of the main menu: the rewards tab (calendar, wheel, pass, codes), the social tab, which pays once
/// for each of the game's pages, and the tasks tab.
class PremiosUI : public UIPanel {
public:
    static constexpr int kSocialReward = 1000;
    static constexpr float kSocialDelay = 1.f;  ///< seconds after the page opens
    static constexpr const char* kInstagramKey = "rwd_ig";
    static constexpr const char* kYoutubeKey = "rwd_yt";
    static constexpr const char* kFacebookKey = "rwd_fb";
    static constexpr const char* kEnergyTask = "energia_contra_tempo";
    /// The garage's task that unlocks the energy company's truck.
    static constexpr const char* kTruckTask = "caminhao_nrv";

    static inline engine::Ref<PremiosUI> Instance;

    /// Each tab's first child is its selected look.
    engine::Ref<UITab> premiosTab, socialTab, tarefasTab;
    engine::Ref<engine::SceneObject> premiosContent, socialContent, tarefasContent;
    engine::Ref<RoletaUI> roletaUI;
    std::function<void()> openPass;  ///< the rewards tab's pass button

    /// How far the garage's truck task has come: unlocked by the energy company's repairs, claimed in the shop,
    /// delivered after its transport, and received.
    enum class TruckState { Locked, InTheShop, OnItsWay, Delivered, InTheGarage };
    /// The catalogue's task of that id; null without one.
    static const VehicleTaskReward* TruckTask();
    static TruckState TruckTaskState();

    static bool instagramReward() { return Flag(kInstagramKey); }
    static bool youtubeReward() { return Flag(kYoutubeKey); }
    static bool facebookReward() { return Flag(kFacebookKey); }

    void OnPanelCreate() override;
    void Open() override;
    void Close() override;
    void UpdateUI() override;

    void OpenPremiosTab() { OpenTab(premiosTab); }
    void OpenSocialTab() { OpenTab(socialTab); }
    void OpenTarefasTab() { OpenTab(tarefasTab); }
    void OpenInstagram();
    void OpenYoutube();
    void OpenFacebook();
    void OpenDailyRewards();
    void OpenRoleta();

private:
    /// A value above 0 counts as paid.
    static bool Flag(const char* key);
    void OnEnable() override;
    void OpenTab(const engine::Ref<UITab>& chosen);
    void OpenSocial(const char* key, const std::string& url);
    void FillSocialRow(std::string_view row, bool paid);
    void UpdateTasks();
};

}  // namespace KorvelStudios
