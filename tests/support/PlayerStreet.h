#pragma once

#include <functional>

#include "content/characters/PlayerSetup.h"
#include "content/shell/ShellScenes.h"
#include "engine/core/Scene.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "support/PhysicsScene.h"
#include "support/Shell.h"
#include "vehicle/body/CarController.h"

namespace test {

/// The whole game with a new profile, on bare ground: the starter car, and the walker facing its right side.
struct PlayerStreet : testing::Test {
    static constexpr engine::Vec3 kCarStart{0.f, 0.f, 10.f}, kWalkerStart{2.5f, 0.f, 10.f};

    /// Replace it before Load for another cast.
    std::function<void()> populate = [] {
        content::PlacePlayer({kCarStart, engine::kIdentity}, {{kWalkerStart, engine::Euler(0.f, -90.f, 0.f)}});
    };

    PlayerStreet() {
        StartGameIn(kEmptyLot);
        engine::Scenes::Register("Street", [this] {
            content::AddGameplayBasics();
            AddFloor();
            populate();
        });
    }

    static void Load(float settleSeconds = 1.f) {
        engine::Scenes::Load("Street");
        Play(settleSeconds);
    }

    static Vantor::VehicleController& Car() { return *KorvelStudios::PlayerCarManager::playerOwnVehicle.controller; }
};

}  // namespace test
