#pragma once

#include <memory>

#include "vehicle/damage/DamageableObject.h"

namespace engine {
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace Vantor {

class CarController;

enum class GlassShardsType { None, Easy, Medium, Hard };

/// Glass that shatters when its health is used up.
class GlassDO : public DamageableObject {
public:
    std::shared_ptr<engine::Material> BrokenGlassMaterial;  ///< without one the glass disappears
    engine::Ref<engine::ParticleSystem> ShardsParticles;
    int GlassMaterialIndex = 0;
    GlassShardsType SoundShardsType = GlassShardsType::None;

    void InitDamageObject() override;
    void RestoreObject() override;

protected:
    void DoDeath() override;
    /// Does nothing without a renderer or when it has no such slot.
    void SetGlassMaterial(std::shared_ptr<engine::Material> material);

    engine::Ref<engine::MeshRenderer> Renderer;
    std::shared_ptr<engine::Material> DefaultGlassMaterial;

private:
    bool HasGlassSlot() const;

    engine::Ref<CarController> car_;
};

}  // namespace Vantor
