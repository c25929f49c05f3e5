#pragma once

#include "engine/data/DataFile.h"
#include "engine/ui/Forward.h"
#include "kits/spin_wheel/SpinWheel.h"

namespace KorvelStudios {

/// The prize wheel, paid for with spin coins.
class Roleta : public kits::SpinWheel {
public:
    static constexpr int kStartCoins = 3;

    engine::Ref<engine::ui::Burst> burst;  ///< coins that fly when the wheel stops
    int debug_coins = kStartCoins;         ///< while no profile is loaded

    /// The slices from the wheel's file: at least one with a chance above 0.
    void ReadSlices(const engine::DataNode& file);

    int coins() const;
    void SetCoins(int value);

    void OnSpinButtonClick() override;
    /// Pays the won slice once more.
    void DoubleReward() { GetReward(); }

protected:
    void Start() override;
    void OnSpinFinished() override;

private:
    static bool ProfileLoaded();
    void GetReward();
};

}  // namespace KorvelStudios
