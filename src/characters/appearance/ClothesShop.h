#pragma once

#include <optional>
#include <string>
#include <vector>

#include "characters/selection/CharactersData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/Events.h"

namespace KorvelStudios {

/// Turns the shop's avatar: by the on-screen axis "Horizontal" while nothing else turns it, or to an angle.
class CharacterCustomizationShopRotateView : public engine::Component {
public:
    static constexpr float kTurnSeconds = 0.15f;

    float horizontalRotation = 0.f;  ///< degrees
    float speed = 3.f;               ///< degrees a frame at full deflection
    engine::Ref<engine::Transform> targetRotator;
    bool animating = false;
    /// The on-screen axis "Horizontal", -1..1, written by the drag area of the shop's canvas.
    float horizontalAxis = 0.f;

    void AnimateRotation(float target);

private:
    void Update() override;
    engine::Routine Turn(float target);
    void Apply(float angle);
    engine::RoutineHandle turning_;
    std::optional<float> applied_;
};

/// Where a finger or the mouse turns the shop's avatar: the drag of each frame becomes the turntable's axis.
class ShopDragArea : public engine::Component, public engine::ui::IDragHandler {
public:
    static constexpr float kFullDeflection = 12.f;  ///< canvas units a frame that make a full axis

    engine::Ref<CharacterCustomizationShopRotateView> rotateView;

    void OnDrag(const engine::ui::PointerEvent& event) override;
    void OnEndDrag(const engine::ui::PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

private:
    void LateUpdate() override;
    float dragged_ = 0.f;
};

/// The shop's camera, which moves between named views of the avatar.
class CharacterCustomizationShopCamera : public engine::Component {
public:
    static constexpr float kMoveSeconds = 0.2f;

    struct CameraPreset {
        std::string referenceKey;
        float fov = 30.f;                ///< degrees
        engine::Vec3 offset{0.f};        ///< the camera's local position
        float horizontalRotate = 180.f;  ///< the turntable's angle for this view, degrees
    };

    std::vector<CameraPreset> presets;
    engine::Ref<engine::Camera> m_Camera;
    bool animating = false;

    const CameraPreset* GetPreset(const std::string& key) const;
    void SetPreset(const std::string& key);
    void SetPreset(const CameraPreset& preset);

private:
    void Start() override;
    engine::Routine Move(CameraPreset preset);
    engine::RoutineHandle moving_;
};

class CharacterCustomizationUI;

/// The clothes shop's stage: one avatar of each gender on a spot before the shop's camera, the saved one shown.
class CharacterCustomizationShopManager : public engine::Component {
public:
    using CharacterGender = KorvelStudios::CharacterGender;
    static constexpr float kSpawnWait = 0.3f;  ///< seconds

    static inline engine::Ref<CharacterCustomizationShopManager> Instance;

    engine::Template maleModel, femaleModel;
    engine::Ref<engine::SceneObject> maleCharacter, femaleCharacter, currentCharacter;
    engine::Ref<engine::Transform> spawnPoint;
    CharacterGender currentGender = CharacterGender::Male;
    engine::Ref<CharacterCustomizationShopCamera> cameraShop;
    engine::Ref<CharacterCustomizationShopRotateView> rotateView;
    /// On every switch of the shop, on as well as off.
    engine::Signal<> OnExitStore;
    bool enabledShop = false;
    bool enableShopOnStart = false;

    void SetShopEnabled(bool value);
    static CharacterGender GetSavedGender();
    void Load();
    void SetGender(CharacterGender gender);
    void SetActiveGender(CharacterGender gender);
    void SaveGender();

private:
    void OnCreate() override;
    void Start() override;
    engine::Routine SpawnCharacters();
};

/// The avatar of the main menu, in the player's look, reloaded whenever the shop opens or closes.
class PlayerCharacterMenuSpawner : public engine::Component {
public:
    using CharacterGender = KorvelStudios::CharacterGender;
    static constexpr float kSpawnWait = 0.05f;  ///< seconds

    engine::Template maleModel, femaleModel;
    engine::Ref<engine::SceneObject> maleCharacter, femaleCharacter, currentCharacter;
    engine::Ref<engine::Transform> spawnPoint;
    CharacterGender currentGender = CharacterGender::Male;

    void Load();
    void SetActiveGender(CharacterGender gender);
    static CharacterGender GetSavedGender() { return PlayerCharacterMenuGender(); }

private:
    void Start() override;
    engine::Routine Spawn();
};

}  // namespace KorvelStudios
