#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"

namespace engine {
class Random;
}

namespace KorvelStudios {

struct Passenger {
    std::string name, lastName;
    engine::Template npcTemplate;  ///< the figure that waits and rides
};

/// The catalogue of passengers. It never changes once it is loaded, so a worker may read it and offers may point into
/// it.
class TaxiPassengersData {
public:
    static constexpr const char* kAssetName = "Taxi Passengers Data";

    std::vector<Passenger> passengers;

    static const TaxiPassengersData& instance();
    static void Initialize() { instance(); }

    /// Null when all are taken.
    const Passenger* GetRandomPassenger(const std::vector<const Passenger*>& taken, engine::Random& random) const;
};

}  // namespace KorvelStudios
