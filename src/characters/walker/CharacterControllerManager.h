#pragma once

#include <vector>

#include "characters/walker/InitializeCharacter.h"

namespace KorvelStudios {

/// Binds the scene's plug-ins to the walking character, and puts him away while the player drives.
class CharacterControllerManager : public InitializeCharacter {
public:
    static inline engine::Ref<CharacterControllerManager> Instance;

    std::vector<engine::Ref<InitializeCharacter>> InitializeObjects;  ///< bound and unbound in this order

    bool Initialize(engine::Ref<PlayerCharacter> character) override;
    void Uninitialize() override;
    /// Switches the character off and unbinds everything. `Character()` stays, to be bound again.
    void DisableCharacter();

    /// The first plug-in that is a T.
    template <class T>
    engine::Ref<T> GetCompoent() const {
        for (const engine::Ref<InitializeCharacter>& plugIn : InitializeObjects)
            if (const engine::Ref<T> found = plugIn.As<T>()) return found;
        return {};
    }

private:
    void OnCreate() override;
    void UnbindPlugIns();
};

}  // namespace KorvelStudios
