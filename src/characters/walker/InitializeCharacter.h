#pragma once

#include "characters/walker/PlayerCharacter.h"

namespace KorvelStudios {

/// Base of the walker's plug-ins, which are bound to the walking character together and unbound while he drives.
/// A plug-in's object is active exactly while it is bound, so each needs an object of its own.
class InitializeCharacter : public engine::Component {
public:
    engine::Ref<PlayerCharacter> TargetCharacter;  ///< bound on the first frame, if nothing else was

    engine::Ref<PlayerCharacter> Character() const { return character_; }
    engine::Ref<kits::CharacterActor> Actor() const { return actor_; }
    bool IsInitialized() const { return initialized_; }

    /// An override does its own binding and returns this one's result. False without a character.
    virtual bool Initialize(engine::Ref<PlayerCharacter> character);
    virtual void Uninitialize();

protected:
    void Start() override;

    /// Whether per-frame work should run.
    bool HasCharacter() const { return initialized_ && character_; }
    /// Unbinds, but remembers the character.
    void Suspend();

private:
    engine::Ref<PlayerCharacter> character_;
    engine::Ref<kits::CharacterActor> actor_;
    bool initialized_ = false;
};

}  // namespace KorvelStudios
