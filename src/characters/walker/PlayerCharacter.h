#pragma once

#include "engine/core/Template.h"
#include "kits/character/CharacterActor.h"

namespace KorvelStudios {

/// Marks the root of a walking character.
class PlayerCharacter : public engine::Component {
public:
    bool IsPlayerCharacter = false;  ///< set when the manager binds it
    bool IsLocalCharacter = true;
    engine::Template DriverTemplate;  ///< the seated avatar that stands in for it in a vehicle

    engine::Ref<kits::CharacterActor> Actor() const { return actor_; }

private:
    void OnCreate() override { actor_ = object().Get<kits::CharacterActor>(); }

    engine::Ref<kits::CharacterActor> actor_;
};

}  // namespace KorvelStudios
