/*
 * Loads the passenger catalogue on first use and draws passengers from it who are not yet taken.
 */
#include "jobs_world/taxi/TaxiPassengersData.h"

#include "engine/core/Assets.h"
#include "engine/math/Random.h"

namespace KorvelStudios {

const TaxiPassengersData& TaxiPassengersData::instance() {
    // A local static is initialised once even if several threads arrive together; later calls get
    // the same object.
    static const auto loaded = engine::Assets::Load<TaxiPassengersData>(kAssetName);
    return *loaded;
}

const Passenger* TaxiPassengersData::GetRandomPassenger(const std::vector<const Passenger*>& taken,
                                                        engine::Random& random) const {
    std::vector<const Passenger*> free;
    // Passengers are compared by address, so the taken pointers must point into this catalogue;
    // equal names do not matter.
    for (const Passenger& passenger : passengers)
        if (std::ranges::find(taken, &passenger) == taken.end()) free.push_back(&passenger);
    return free.empty() ? nullptr : random.Pick(free);
}

}  // namespace KorvelStudios
