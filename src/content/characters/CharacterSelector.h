#pragma once

#include "content/vehicles/Showroom.h"
#include "engine/render/Camera.h"

namespace content {

/// Switches another camera off for as long as its own object is on.
class CutFrom : public engine::Component {
public:
    engine::Ref<engine::Camera> other;

private:
    void OnEnable() override { other->SetEnabled(false); }
    void OnDisable() override {
        if (other) other->SetEnabled(true);
    }
};

/// Adds the selector's screen to the root UI.
void RegisterCharacterSelector();

/// Stands the player's avatar, in his saved look, beside the showroom's car; the selector's candidates wait in a booth
/// of their own that only the selector's camera sees.
void AddCharacterStage(const Showroom& showroom);

}  // namespace content
