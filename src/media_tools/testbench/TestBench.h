#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/ui/Forward.h"
#include "engine/ui/RectTransform.h"

// Small pieces that developers try things out with in test scenes.

/// Markers with nothing to do.
class AutoSave : public engine::Component {
public:
    float autoSaveTimer = 0.f;
};
class SceneComponent : public engine::Component {};
class InputFieldMobile : public engine::Component {};

/// A colour from a hue slider and a brightness slider: the lower half darkens, the upper half pales.
class HSVSimpleTest : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> hueSlider, Brightness;
    engine::MaterialPtr material;

    void RefreshColor();
};

class SfxTest : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::AudioClipPtr> clips;

    void Play(int i);
};

/// Points an arrow and a circle at a UI element.
class TutorialSimpleTest : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> targetRectTransform, content, arrow, circle;

private:
    void Start() override;
    void Update() override;

    engine::Ref<engine::ui::RectTransform> copyRect_;
};

/// Follows the ball game's player from above and behind.
class SoccerCam : public engine::Component {
public:
    engine::Ref<engine::Transform> jogadorAlvo;
    engine::Vec3 offset{0.f, 10.f, -10.f};

private:
    void LateUpdate() override;
};

/// Runs with the keys, picks up a ball tagged "Ball" and kicks it along the ground or high, harder the longer it
/// charged.
class SoccerPlayerController : public engine::Component {
public:
    float moveSpeed = 5.f;
    float rotationSpeed = 720.f;  ///< degrees a second
    float ballOffset = 0.8f;
    float minKickForce = 5.f, maxKickForce = 25.f;
    float maxChargeTime = 2.f;  ///< seconds
    float highKickLoft = 1.f;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Transform> currentBall;
    engine::Ref<engine::Rigidbody> ballRb;
    bool hasBall = false;
    engine::Vec3 movementInput{}, movementVelocity{};
    bool isCharging = false;
    float chargeTimer = 0.f;
    bool isChargingHighKick = false;

    float KickForce() const;

private:
    void OnCreate() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Kick();
    void CancelCharge();
};

/// Says what it is doing, and turns.
class testedebug : public engine::Component {
private:
    void Start() override;
    void OnEnable() override;
    void Update() override;
};

namespace KorvelStudios {

/// Plays one file that the player picks.
class MusicPlayerManagerSimple : public engine::Component {
public:
    static inline engine::Ref<MusicPlayerManagerSimple> _instance;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::ui::Text> titleMusic;

    /// Made when there is none.
    static MusicPlayerManagerSimple& Instance();
    /// The phone's picker for one file, behind the storage permission.
    void LoadMusicFile();
    void LoadMusic();
    void Play(std::string path);

private:
    void OnCreate() override;
    engine::Routine Load(std::string path);
};

}  // namespace KorvelStudios
