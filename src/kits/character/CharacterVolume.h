#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"

namespace kits {

/// A region that changes how a character moves, on a trigger collider: water, mud, a ramp of ice.
class CharacterVolume : public engine::Component {
public:
    std::string tagName;
    float speedMultiplier = 1.f;
};

/// Tells which volume the character on its object is in, and when it goes in and out.
class MaterialController : public engine::Component {
public:
    engine::Signal<CharacterVolume&> OnVolumeEnter, OnVolumeExit;

    /// The one entered last that it has not left; empty outside every volume.
    engine::Ref<CharacterVolume> CurrentVolume() const { return current_; }
    bool IsIn(std::string_view tagName) const { return current_ && current_->tagName == tagName; }

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<CharacterVolume> current_;
};

}  // namespace kits
