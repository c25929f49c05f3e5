#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace KorvelStudios {

/// Which parts of the body a worn piece covers: true means it need not be drawn.
struct CharacterBodyPartHider {
    bool Head = false, BackTorso = false, Torso = false, Breaths = false, Shoulders = false, UperArms = false,
         LowArms = false, Hands = false, Pelvis = false, UpLegs = false, Legs = false, Foot = false;

    CharacterBodyPartHider& operator|=(const CharacterBodyPartHider& other);
    bool operator==(const CharacterBodyPartHider&) const = default;
};

/// Anything worn that covers part of the body.
class ICharacterBodyPartHider {
public:
    virtual ~ICharacterBodyPartHider() = default;
    virtual CharacterBodyPartHider GetPartHider() const = 0;
};

/// Switches off every part of the body that something worn covers, so that skin never shows through clothes. The
/// pieces put themselves on the list as they are shown and take themselves off as they are hidden; the manager does not
/// own them, and a piece must unregister before it goes.
class CharacterBodyPartsManager : public engine::Component {
public:
    using Part = engine::Ref<engine::SkinnedMeshRenderer>;
    /// Any may be left empty.
    Part Head, Torso, Breaths, BackTorso, Shoulders, UperArms, LowArms, Hands, Pelvis, UpLegs, Legs, Foot;

    std::vector<ICharacterBodyPartHider*> PartHiders;

    void RegisterHider(ICharacterBodyPartHider& hider);
    void UnregisterHider(ICharacterBodyPartHider& hider);
    void UpdateParts();
    void UpdateParts(const std::vector<ICharacterBodyPartHider*>& hiders);
};

}  // namespace KorvelStudios
