/*
 * Brings the game up for a test through its stored data and its real scenes. Profile builds the
 * JSON, SeedProfile hands it to DataLoader, and StartGameIn registers the content, connects the
 * hooks, loads the scene and closes or disables what would open over it. The scene's singletons
 * are looked up after a short play, since they belong to the loaded scene.
 */
#include "support/Shell.h"

#include "app/Wiring.h"
#include "content/Content.h"
#include "content/shell/ShellScenes.h"
#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"
#include "jobs_world/tutorials/SimplePartTutorial.h"
#include "shell/menu/GameUI.h"
#include "shell/profile/DataLoader.h"
#include "shell/ui/PatchNotesUI.h"
#include "support/Play.h"

using namespace engine;

namespace test {

Json Profile(std::string name, int money, int xp) {
    const Json player =
        Json::Object({{"player_name", name}, {"money", money}, {"xp", xp}, {"saved_time", "01/05/2024 10:00:00"}});
    return Json::Object({{"player", player}, {"garage", Json::Object({{"vehicles", Json::Object()}})}});
}

void SeedProfile(const Json& profile) {
    // A failed write marks the test as failed but returns only from this helper, so the caller
    // carries on.
    ASSERT_TRUE(KorvelStudios::DataLoader::Write(profile));
}

void StartGameIn(const std::string& scene) {
    content::RegisterAll();
    app::ConnectHooks();
    Scenes::Register(kEmptyLot, content::AddGameplayBasics);
    // Stored before the load, so the scene finds the consent given.
    Preferences::SetInt("concord_privacy_policy", 1);
    Scenes::Load(scene);
    Play(0.4f);
    if (KorvelStudios::PatchNotesUI::instance) KorvelStudios::PatchNotesUI::instance->Close();
    // The menu's tour has tests of its own.
    if (KorvelStudios::GameUI::Instance) {
        // Inactive tours are included, so one that is activated later is already disabled.
        for (const auto& tour :
             KorvelStudios::GameUI::Instance->object().GetAllInChildren<KorvelStudios::SimplePartTutorial>(
                 Inactive::Include))
            tour->SetEnabled(false);
    }
}

}  // namespace test
