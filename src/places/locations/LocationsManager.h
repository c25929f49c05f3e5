#pragma once

#include <string>

#include "engine/core/Component.h"

namespace KorvelStudios {

/// A place that the player can go into.
class ILocation {
public:
    virtual std::string nameLocation() const = 0;
    virtual bool CanEnter() const = 0;
    virtual void Enter() = 0;

protected:
    ~ILocation() = default;
};

/// Holds the one location that the player stands in.
class LocationsManager : public engine::Component {
public:
    static inline engine::Ref<ILocation> currentLocation;

    static bool InLocation() { return bool(currentLocation); }
    static bool LocationCanEnter() { return currentLocation && currentLocation->CanEnter(); }

    /// Of overlapping locations, the first that the player came to keeps the slot until it is left.
    static void Arrive(ILocation& location) {
        if (!InLocation()) currentLocation = location;
    }
    static void Leave(const ILocation& location) {
        if (currentLocation == &location) currentLocation = nullptr;
    }

private:
    void Start() override { currentLocation = nullptr; }
};

}  // namespace KorvelStudios
