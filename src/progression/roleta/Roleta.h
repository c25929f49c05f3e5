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

    static constexpr const char* kFileName = "progression/wheel.json";

    /// The slices of a wheel's file: at least one with a chance above 0.
    static std::vector<Item> ReadSlices(const engine::DataNode& file);
    /// Those of the game's own wheel, read once.
    static const std::vector<Item>& Slices();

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
