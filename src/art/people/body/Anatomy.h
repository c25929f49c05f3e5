#pragma once

#include "art/people/PersonLook.h"
#include "art/people/body/Form.h"

namespace art {

/// The shapes of one person's body, at the skeleton's height. Limbs are those of the right side.
struct Anatomy {
    static constexpr int kHeadSides = 16, kTorsoSides = 16, kArmSides = 8, kLegSides = 8;

    explicit Anatomy(const PersonLook& look);

    Form head, neck, torso, arm, palm, leg, foot;
    Form trouserLeg;  ///< hangs straight where the leg narrows
    Form skirt;
    Form longSkirt;  ///< down to the calves
};

}  // namespace art
