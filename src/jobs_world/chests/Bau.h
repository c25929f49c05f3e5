#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/data/Json.h"
#include "places/triggers/ITriggerEvent.h"

namespace KorvelStudios {

/// A chest hidden in a scene. Driving or walking into it pays once a profile, with a message, a burst and a rumble.
class Bau : public engine::Component, public ITriggerEvent {
public:
    static constexpr int kReward = 250;
    static constexpr const char* kEffect = "BauFX";
    static constexpr float kEffectSeconds = 3.f;

    engine::Ref<engine::SceneObject> bauMesh;
    std::string uniqueId;
    bool hasPicked = false;

    void OnEnterTrigger(DetectTrigger& detectTrigger) override;
    void OnExitTrigger(DetectTrigger&) override {}

    /// "world" → the scene → "baus": the chests found there. Anything but an object counts as none.
    static engine::Json Collected();

private:
    void Start() override;
    void ShowMessage() const;
};

/// Groups a scene's chests, and counts them.
class BauParent : public engine::Component {
public:
    static inline int bauCount = 0;

private:
    void OnCreate() override;
};

}  // namespace KorvelStudios
