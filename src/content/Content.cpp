#include "content/Content.h"

#include "art/city/layout/CityPlan.h"
#include "art/people/PersonLook.h"
#include "art/sound/EngineVoice.h"
#include "content/characters/Driver.h"
#include "content/characters/PlayerSetup.h"
#include "content/city/CityScene.h"
#include "content/city/Radars.h"
#include "content/developer/DeveloperScenes.h"
#include "content/driving/DrivingData.h"
#include "content/driving/PlayerTemplates.h"
#include "content/jobs/Jobs.h"
#include "content/map/MapBuilder.h"
#include "content/media/MusicScreens.h"
#include "content/media/PhotoScreens.h"
#include "content/places/Places.h"
#include "content/progression/ProgressionScreens.h"
#include "content/proving_ground/GroundPlan.h"
#include "content/proving_ground/ProvingGround.h"
#include "content/shell/ShellScenes.h"
#include "content/sky/SkyBuilder.h"
#include "content/ui/ShellScreens.h"
#include "content/ui/Theme.h"
#include "content/vehicles/DriverSeat.h"
#include "content/vehicles/Fleet.h"
#include "content/vehicles/GarageScenes.h"
#include "content/vehicles/TrafficModels.h"
#include "content/vehicles/VehicleDesign.h"
#include "content/vehicles/VehicleSettings.h"
#include "content/vehicles/WorkshopCatalogue.h"
#include "content/workshop/Workshop.h"

namespace content {

namespace {

/// Reads the data that scenes would otherwise read only once they are built, so that a bad file stops start-up with
/// its line rather than leaving a black town or a proving ground that never builds.
void CheckData() {
    (void)art::city::CityPlan::Load();
    (void)DrivingData::Get();
    (void)FleetDesigns();
    (void)RimDesigns();
    (void)TrafficPaints();
    (void)WorkshopCatalogue::Shared();
    (void)art::PersonLooks();
    (void)Colors();
    (void)proving_ground::Plan();
    CheckShellData();
    CheckPatchNotes();
    CheckPassengers();
    CheckGrounds();
    CheckPlayerTuning();
    CheckDriverTuning();
    CheckSteeringWheels();
    CheckTours();
    CheckProgressionData();
    // The voices that the templates name in code, beside those the vehicle files name.
    for (const char* voice : {"four", "bike"}) (void)art::EngineVoice::Named(voice);
}

}  // namespace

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

    CheckData();
}

}  // namespace content
