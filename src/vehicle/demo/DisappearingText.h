#pragma once

#include "engine/core/SceneObject.h"

namespace engine {
class WorldText;
}

namespace Vantor {

/// A hint in the world that fades away for good once something has entered, or left, its trigger.
class DisappearingText final : public engine::Component {
public:
    enum class DisappearAction { OnEnter, OnExit };

    engine::Ref<engine::WorldText> Text;
    float DisappearTime = 3.f;
    DisappearAction Action = DisappearAction::OnEnter;

    void OnTriggerEnter(engine::Collider&) override { React(DisappearAction::OnEnter); }
    void OnTriggerExit(engine::Collider&) override { React(DisappearAction::OnExit); }

private:
    void React(DisappearAction happened);
    engine::Routine Fade();

    engine::RoutineHandle fade_;
};

}  // namespace Vantor
