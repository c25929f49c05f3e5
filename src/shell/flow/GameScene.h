#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "shell/flow/GameState.h"

namespace KorvelStudios {

/// Starts the scene it stands in: sets the game state, brings in the shared scenes, and opens the menu or the HUD.
class GameScene : public engine::Component {
public:
    static constexpr const char* mainMenuGameScene = "MainMenu";
    static constexpr const char* vehicleStoreScene = "VehicleStore";
    static constexpr const char* vehicleGarageScene = "VehicleGarage";
    static constexpr const char* vehicleCustomsScene = "VehicleCustoms";
    static constexpr const char* scene_game_ui = "GAME UI";
    static constexpr const char* scene_game_main_codes = "GAME MAIN CODES";

    static inline std::string currentScene;
    /// Where the garage, the shop and the workshop return to.
    static inline std::string lastGameplayScene;

    KorvelStudios::GameStateType GameStateType = KorvelStudios::GameStateType::None;

    /// Closes the gameplay panels, saves, and loads the scene behind the loading screen.
    static void LoadGameScene(const std::string& scene_name);
    /// The same after an interstitial, however that ends.
    static void LoadGameSceneWithAD(const std::string& scene_name);

private:
    void OnCreate() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void CheckGameScene();

    engine::Ref<engine::Scene> activeScene_;
};

}  // namespace KorvelStudios
