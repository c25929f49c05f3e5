/*
 * Works out which body parts to draw from the pieces being worn. Each change to the list asks all
 * hiders again what they cover, joins the answers and switches the part objects to match. No count
 * is kept, so a part returns once the last piece that covers it has left the list.
 */
#include "characters/appearance/BodyParts.h"

#include <algorithm>

namespace KorvelStudios {

using namespace engine;

// A flag missing from this list would never be joined, and its part would stay visible under the
// clothes.
CharacterBodyPartHider& CharacterBodyPartHider::operator|=(const CharacterBodyPartHider& other) {
    for (bool CharacterBodyPartHider::*flag :
         {&CharacterBodyPartHider::Head, &CharacterBodyPartHider::BackTorso, &CharacterBodyPartHider::Torso,
          &CharacterBodyPartHider::Breaths, &CharacterBodyPartHider::Shoulders, &CharacterBodyPartHider::UperArms,
          &CharacterBodyPartHider::LowArms, &CharacterBodyPartHider::Hands, &CharacterBodyPartHider::Pelvis,
          &CharacterBodyPartHider::UpLegs, &CharacterBodyPartHider::Legs, &CharacterBodyPartHider::Foot})
        this->*flag = this->*flag || other.*flag;
    return *this;
}

void CharacterBodyPartsManager::RegisterHider(ICharacterBodyPartHider& hider) {
    // A piece is listed once however often it registers. The parts are updated even so, as its
    // answer may have changed.
    if (std::ranges::find(PartHiders, &hider) == PartHiders.end()) PartHiders.push_back(&hider);
    UpdateParts();
}

void CharacterBodyPartsManager::UnregisterHider(ICharacterBodyPartHider& hider) {
    std::erase(PartHiders, &hider);
    UpdateParts();
}

void CharacterBodyPartsManager::UpdateParts() {
    UpdateParts(PartHiders);
}

// Works from the list it is given and leaves PartHiders alone. With an empty list everything but
// the pelvis is shown.
void CharacterBodyPartsManager::UpdateParts(const std::vector<ICharacterBodyPartHider*>& hiders) {
    CharacterBodyPartHider covered;
    for (const ICharacterBodyPartHider* hider : hiders) covered |= hider->GetPartHider();

    const auto show = [](const Part& part, bool hidden) {
        if (part) part->object().SetActive(!hidden);
    };
    show(Head, covered.Head);
    show(BackTorso, covered.BackTorso);
    show(Torso, covered.Torso);
    show(UperArms, covered.UperArms);
    show(LowArms, covered.LowArms);
    show(Hands, covered.Hands);
    show(Shoulders, covered.Shoulders);
    show(UpLegs, covered.UpLegs);
    show(Legs, covered.Legs);
    show(Foot, covered.Foot);
    show(Breaths, covered.Breaths);
    // Every outfit covers the pelvis, so it is never drawn whatever the pieces say.
    show(Pelvis, true);
}

}  // namespace KorvelStudios
