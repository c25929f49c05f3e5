#include "content/Content.h"

#include "content/characters/PlayerSetup.h"
#include "content/city/CityScene.h"
#include "content/city/Radars.h"
#include "content/developer/DeveloperScenes.h"
#include "content/driving/PlayerTemplates.h"
#include "content/jobs/Jobs.h"
#include "content/map/MapBuilder.h"
#include "content/media/MusicScreens.h"
#include "content/media/PhotoScreens.h"
#include "content/places/Places.h"
#include "content/progression/ProgressionScreens.h"
#include "content/proving_ground/ProvingGround.h"
#include "content/shell/ShellScenes.h"
#include "content/sky/SkyBuilder.h"
#include "content/vehicles/Fleet.h"
#include "content/vehicles/GarageScenes.h"
#include "content/vehicles/VehicleSettings.h"
#include "content/workshop/Workshop.h"

namespace content {

void RegisterAll() {
    // The start-up scene must be the first.
    RegisterShell();

    RegisterFleet();
    RegisterGarage();
    RegisterSky();
    RegisterMap();
    RegisterCity();
    RegisterVehicleSettings();
    RegisterDriving();
    RegisterProvingGround();
    RegisterCharacters();
    RegisterWorkshop();
    RegisterMusicScreens();
    RegisterPhotoScreens();
    RegisterDeveloperScenes();
    RegisterProgression();

    // These add to the shell's HUD.
    RegisterPlaces();
    RegisterJobs();
    city::RegisterRadars();
}

}  // namespace content
