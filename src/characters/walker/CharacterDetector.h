#pragma once

#include <optional>

#include "characters/walker/PlayerCharacter.h"

namespace KorvelStudios {

/// Reports what the walker faces and which triggers he stands in.
class CharacterDetector : public engine::Component {
public:
    struct DetectInfo {
        engine::Ref<PlayerCharacter> playerCharacter;
        engine::Ref<engine::SceneObject> targetDetected;
        float distanceToPlayer = 0.f;  ///< metres
    };

    engine::LayerMask raycastDetectMask = 0;
    float raycastDistance = 3.f;  ///< metres
    /// Metres above the feet where the ray starts; the body's centre when unset.
    std::optional<float> raycastHeight;
    float raycastTickRate = 1.f;  ///< rays per second of game time
    engine::LayerMask triggerDetectMask = 0;

    engine::Signal<DetectInfo> OnEnterRaycastDetect, OnExitRaycastDetect;
    engine::Signal<DetectInfo> OnEnterTriggerDetect, OnExitTriggerDetect;

    void OnTriggerEnter(engine::Collider& other) override { Report(other, OnEnterTriggerDetect); }
    void OnTriggerExit(engine::Collider& other) override { Report(other, OnExitTriggerDetect); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    void Report(engine::Collider& other, const engine::Signal<DetectInfo>& signal) const;

    engine::Ref<PlayerCharacter> playerCharacter_;
    DetectInfo lastDetection_;
    float raycastTimer_ = 0.f;
};

}  // namespace KorvelStudios
