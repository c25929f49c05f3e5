#pragma once

#include <memory>

namespace KorvelStudios {
class DeliveryJob;
class TaxiJob;
}  // namespace KorvelStudios

namespace pilot {

/// Looks out for what must never happen, whatever the player does.
class Watch {
public:
    /// Fails for a pose that is not a number, a debt, or a ride or a round that paid too often since the first check.
    void Check();

private:
    void CheckPayouts();

    std::shared_ptr<KorvelStudios::TaxiJob> ride_;
    std::shared_ptr<KorvelStudios::DeliveryJob> round_;
    int xp_ = 0, payouts_ = 0;
};

}  // namespace pilot
