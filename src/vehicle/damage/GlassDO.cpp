/*
 * Shows glass breaking, with a change of material or a hidden renderer, shards and sound, and
 * undoes the visible part on restore. InitDamageObject finds the renderer, the car and the intact
 * material that the other methods rely on.
 */
#include "vehicle/damage/GlassDO.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "vehicle/body/CarController.h"
#include "vehicle/sound/VehicleSFX.h"

namespace Vantor {

using namespace engine;

void GlassDO::InitDamageObject() {
    // Tested before the base call, which sets the flag. A second pass could otherwise store the
    // broken material as the default.
    if (IsInited()) return;
    DamageableObject::InitDamageObject();
    if (ShardsParticles) ShardsParticles->object().SetActive(false);
    Renderer = object().Get<MeshRenderer>();
    car_ = object().GetInParent<CarController>();
    if (HasGlassSlot()) {
        DefaultGlassMaterial = Renderer->materials[GlassMaterialIndex];
    } else if (Renderer) {
        // Only a renderer with too few slots, or a negative index, is reported; an object without
        // a renderer passes silently.
        Log::Error("{} has no material slot {}", object().Path(), GlassMaterialIndex);
    }
}

bool GlassDO::HasGlassSlot() const {
    return Renderer && GlassMaterialIndex >= 0 && GlassMaterialIndex < int(Renderer->materials.size());
}

void GlassDO::SetGlassMaterial(MaterialPtr material) {
    if (HasGlassSlot()) Renderer->materials[GlassMaterialIndex] = std::move(material);
}

void GlassDO::DoDeath() {
    if (BrokenGlassMaterial) {
        SetGlassMaterial(BrokenGlassMaterial);
    } else if (Renderer) {
        Renderer->SetEnabled(false);
    }
    if (ShardsParticles) {
        // The object was switched off at initialisation, so it has to be active before the
        // particles play.
        ShardsParticles->object().SetActive(true);
        ShardsParticles->Play();
    }
    if (car_ && car_->VehicleSFX()) car_->VehicleSFX()->PlayGlassShards(SoundShardsType, transform().Position());
}

void GlassDO::RestoreObject() {
    DamageableObject::RestoreObject();
    if (BrokenGlassMaterial) {
        // Before initialisation Renderer is still empty, so this leaves the materials alone
        // instead of storing an empty default.
        SetGlassMaterial(DefaultGlassMaterial);
    } else if (Renderer) {
        Renderer->SetEnabled(true);
    }
    if (ShardsParticles) ShardsParticles->object().SetActive(false);
}

}  // namespace Vantor
