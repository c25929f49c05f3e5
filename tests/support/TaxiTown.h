/*
 * Lays a small taxi district on top of the street that PlayerStreet provides. The constructor only
 * stores a function that fills the scene; nothing is built until that function is called.
 * LoadAndGetIn then loads the scene and enters the car, and PutCarAt moves that car about.
 */
#pragma once

#include "content/jobs/Jobs.h"
#include "content/map/MapBuilder.h"
#include "content/places/Places.h"
#include "engine/input/InputEvents.h"
#include "engine/navigation/NavMesh.h"
#include "places/checkpoints/CheckpointJob.h"
#include "support/PlayerStreet.h"
#include "support/Ui.h"

namespace test {

/// One straight street along z, with a checkpoint every 100 m and a fuel station beside it.
struct TaxiTown : PlayerStreet {
    static constexpr engine::Vec3 kPump{12.f, 0.f, -30.f};

    TaxiTown() {
        using namespace engine;
        // The capture copies the inherited function before the assignment replaces it, so player()
        // runs the base's setup and not this lambda again.
        populate = [player = populate] {
            player();
            content::AddGameMap();
            content::AddPlaceManagers();
            content::AddJobs();
            SceneObject& town = SceneObject::Create("Town");
            content::BuildFuelStop(town, {kPump}, true);
            // Whole steps of 100 from -800 to 800 give 17 checkpoints, the last one included.
            for (float z = -800.f; z <= 800.f; z += 100.f)
                content::BuildCheckpoint(town, {{0.f, 0.f, z}}, 10.f, {{6.f, 0.f, z}}).jobTypeCheckpoint = {
                    .EnterPassenger = true, .ExitPassenger = true};
            NavGeometry street;
            // The surface is 10 wide and runs 50 past the outermost checkpoint at either end.
            street.AddQuad({-5, 0, -850}, {-5, 0, 850}, {5, 0, 850}, {5, 0, -850});
            town.Add<NavMeshSurface>().Build(std::move(street));
        };
    }

    static void LoadAndGetIn() {
        Load();
        engine::InputEvents::PressKey(engine::Key::F);
        Play(1.5f);
        ASSERT_TRUE(KorvelStudios::PlayerCarManager::IsPlayerInVehicle());
    }

    static void PutCarAt(engine::Vec3 position) {
        using KorvelStudios::PlayerCarManager;
        // Set down slightly above the point, then given 0.4 s to settle.
        PlayerCarManager::SetVehiclePosition(PlayerCarManager::playerOwnVehicle, position + engine::kUp * 0.05f,
                                             engine::kIdentity);
        Play(0.4f);
    }
};

}  // namespace test
