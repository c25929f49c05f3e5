#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

/// The money counter. A change counts up or down after a moment, while the difference floats by.
class MoneyText : public engine::Component {
public:
    int moneyNow = 0;                                   ///< the amount last fully shown
    int CheckedMoney = 0;                               ///< the amount at the last immediate update
    engine::Ref<engine::ui::Text> label, transi_label;  ///< the children "money_text" and "dif_text"
    bool animating = false;
    bool initialized = false;

    void Initialize();
    void UpdateNow();
    void UpdateAnimated();
    void UpdateUI(bool animate);

private:
    void OnEnable() override;
    void StopCounting();
    void Count(int from, int to);
    void FloatDifference(int from, int to);
    void Show(int amount);
};

}  // namespace KorvelStudios
