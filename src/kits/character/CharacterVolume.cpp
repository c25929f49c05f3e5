/*
 * Remembers the volume entered last and signals each entry and exit.
 */
#include "kits/character/CharacterVolume.h"

#include "engine/physics/Collider.h"

namespace kits {

using namespace engine;

void MaterialController::OnTriggerEnter(Collider& other) {
    const Ref<CharacterVolume> volume = other.object().Get<CharacterVolume>();
    if (!volume) return;
    current_ = volume;
    OnVolumeEnter(*volume);
}

void MaterialController::OnTriggerExit(Collider& other) {
    const Ref<CharacterVolume> volume = other.object().Get<CharacterVolume>();
    if (!volume) return;
    // Volumes may overlap: after entering A, then B, leaving A must not clear B.
    if (current_ == volume) current_ = nullptr;
    OnVolumeExit(*volume);
}

}  // namespace kits
