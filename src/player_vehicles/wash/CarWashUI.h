#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

class PlayerAndMoneyInfo;
enum class AdState;

/// The car wash's screen: wash, wash for an advert, and leave, paying for a wash that ran.
class CarWashUI : public engine::Component {
public:
    static inline engine::Ref<CarWashUI> instance;

    engine::Ref<engine::SceneObject> panel, bottomBar, onCompleteWashPanel, watchAdWash, startWashButton,
        exitWashButton, carIsCean;
    engine::Ref<engine::ui::Slider> percentWashing;
    engine::Ref<engine::ui::Text> price, exitBtText;
    engine::Ref<PlayerAndMoneyInfo> playerAndMoneyInfo;
    bool isOpen = false;

    void Open();
    void Close();
    void UpdateUI();
    void StartWash();
    void Exit();
    void WashByAD();
    void GetAdReward(AdState state);
    void AlertOutMoney();

private:
    void OnCreate() override;
};

}  // namespace KorvelStudios
